#pragma once
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "platform/sdl/draw_counts.h"
#include "platform/sdl/quad_batch.h"

struct SDL_Renderer;

namespace sr {

class Component;
class Object;
class ParticleSystem;
class SpriteDrawer;
class Scene;
class TextureCache;

// Draws the world of a scene into the low-resolution target, kTargetPixelsPerUnit target pixels a
// world unit, unturned: the object tagged "MainCamera" gives the view's centre, which lands on
// the target's middle pixel, and its tilt, which the window applies when it scales the target
// up. Sprites and tiles land on whole target pixels; the camera moves by whole pixels too, and
// the share of a pixel it is past them is left for the window to shift the picture by.
// Sprite drawers, line drawers, mesh renderers and particle systems of active objects
// are drawn by sorting order, then in creation order; consecutive copies from one texture (the
// atlas holds the small pictures) and plain quads go out together (QuadBatch). Particles and the "hurt" flash of an
// animation controller move on with the scaled frame time, so they stand still while paused.
class WorldPainter {
public:
    // World units from the bottom of the view to its top.
    static constexpr float kDefaultViewHeight = static_cast<float>(kTargetHeight) / kTargetPixelsPerUnit;
    static constexpr float kFlashSeconds = 0.25f;

    WorldPainter(SDL_Renderer* renderer, TextureCache& textures, DrawCounts& counts)
        : renderer_(renderer), textures_(textures), counts_(counts), batch_(renderer, counts) {}

    // Reads the camera of the scene: call before tilt(), shift() and paint().
    void aim(const Scene& scene);
    // The camera's tilt, in degrees counterclockwise.
    float tilt() const { return cameraRotation_; }
    // How far the picture must move, in target pixels (y down), for the camera's share of a
    // pixel: each component within half a pixel.
    Vec2 shift() const { return shift_; }

    // Draws into the current render target, `width` x `height` target pixels with the camera
    // at its middle.
    void paint(Scene& scene, float scaledDelta, int width, int height);

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };
    struct Emitter {
        // Held as a component: the system's `lifetime` field hides Component::lifetime().
        Ref<Component> system;
        float owed = 0;
        std::vector<Particle> particles;
    };
    struct Flash {
        Ref<Object> object;
        float remaining = 0;
    };
    enum class Kind { Sprite, Line, Mesh, Particles, Triggers };
    // One drawable in drawing order: by sorting order, then by object and component creation.
    struct Item {
        int order;
        unsigned long long object;
        std::size_t added;
        Component* component;
        Kind kind;
    };

    void takeTriggers(float scaledDelta);
    // The scene's drawables in drawing order, sorted again only when one came or went or an
    // order changed.
    const std::vector<Item>& drawingOrder(const Scene& scene);
    void drawSprite(SpriteDrawer& sprite);
    void moveParticles(ParticleSystem& system, float scaledDelta);
    bool flashing(const Object& object) const;
    // Where a world point lands in the target through the current camera.
    Vec2 toTarget(Vec2 world) const;
    // Wholly outside the target, for a shape about `centre` that reaches no further than `reach`.
    bool outside(Vec2 centre, float reach) const;

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    DrawCounts& counts_;
    QuadBatch batch_;
    Vec2 cameraPixel_;  // the camera in target pixels of the world, whole numbers
    Vec2 shift_;
    float cameraRotation_ = 0;
    Vec2 middle_;  // the target's middle pixel
    Vec2 size_;
    std::vector<Emitter> emitters_;
    std::vector<Flash> flashes_;
    std::vector<Item> items_;
    std::uint64_t itemsVersion_ = 0;
    // Particles have their own generator: drawing must never shift the game's random sequence.
    Random random_{0x5eed};
};

}  // namespace sr
