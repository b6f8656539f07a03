#pragma once
#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/random.h"
#include "platform/ref.h"

struct SDL_Renderer;

namespace sr {

class Component;
class Object;
class ParticleSystem;
class SpriteDrawer;
class Scene;
class TextureCache;

// Draws the world of a scene onto the canvas through the camera: the object tagged
// "MainCamera" gives the view's centre and rotation, and the view is `viewHeight` world units
// tall. Sprite drawers, line drawers, mesh renderers and particle systems of active objects
// are drawn by sorting order, then in creation order. Particles and the "hurt" flash of an
// animation controller move on with the scaled frame time, so they stand still while paused.
class WorldPainter {
public:
    static constexpr float kDefaultViewHeight = 18;
    static constexpr float kFlashSeconds = 0.25f;

    WorldPainter(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}

    void setViewHeight(float units) { viewHeight_ = units; }
    float viewHeight() const { return viewHeight_; }

    void paint(Scene& scene, float scaledDelta);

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
    void drawSprite(SpriteDrawer& sprite, float perUnit);
    void moveParticles(ParticleSystem& system, float scaledDelta);
    bool flashing(const Object& object) const;
    // Where a world point lands on the canvas through the current camera.
    Vec2 toCanvas(Vec2 world) const;

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    float viewHeight_ = kDefaultViewHeight;
    Vec2 camera_;
    float cameraRotation_ = 0;
    std::vector<Emitter> emitters_;
    std::vector<Flash> flashes_;
    std::vector<Item> items_;
    std::uint64_t itemsVersion_ = 0;
    // Particles have their own generator: drawing must never shift the game's random sequence.
    Random random_{0x5eed};
};

}  // namespace sr
