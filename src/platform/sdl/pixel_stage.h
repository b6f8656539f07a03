#pragma once
#include <cstdint>

#include "platform/canvas.h"
#include "platform/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sr {

class Log;

// The low-resolution picture and its one way up to the window (docs/rendering.md).
//
// The world is drawn into a target of its own, unturned and a little larger than the view, so
// that the camera's tilt turns the whole picture at once when it is scaled up and no corner is
// left bare. It is scaled up by a whole number with nearest pixels into the upscaled picture,
// shifted by the camera's share of a pixel and turned by its tilt; the user interface is drawn
// over it on the same grid; then one smooth step scales the upscaled picture to the window.
// A frame:
//
//   if (!stage.prepare(outputWidth, outputHeight, tilt)) return;
//   stage.targetWorld();                  // paint the world: worldSize() pixels
//   stage.upscaleWorld(shift, tilt);      // then paint the interface on grid()
//   stage.show(nullptr);                  // into the window; then present
class PixelStage {
public:
    PixelStage(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}
    ~PixelStage();
    PixelStage(const PixelStage&) = delete;
    PixelStage& operator=(const PixelStage&) = delete;

    // Makes the targets fit an output of this size and the tilt; false (logged) when one
    // cannot be made.
    bool prepare(int outputWidth, int outputHeight, float tilt);
    const PixelFit& fit() const { return fit_; }
    int outputWidth() const { return outputW_; }
    int outputHeight() const { return outputH_; }
    // The upscaled picture's pixels per target pixel.
    int scale() const { return scale_; }
    // The part of the world target drawn this frame, with the camera at its middle pixel.
    int worldWidth() const { return worldW_; }
    int worldHeight() const { return worldH_; }

    // Makes the world target the render target, cleared, its drawn part the viewport.
    void targetWorld();
    // Copies the world into the upscaled picture, which stays the render target. `shift` is in
    // target pixels, y down; `tilt` in degrees counterclockwise.
    void upscaleWorld(Vec2 shift, float tilt);
    // Scales the upscaled picture into `destination` (the window when null), bars black.
    void show(SDL_Texture* destination);

private:
    SDL_Texture* target(SDL_Texture*& texture, std::uint32_t format, int width, int height, bool grow);

    SDL_Renderer* renderer_;
    Log& log_;
    PixelFit fit_;
    int outputW_ = 0, outputH_ = 0;
    int scale_ = 1;
    int worldW_ = 0, worldH_ = 0;
    SDL_Texture* world_ = nullptr;
    SDL_Texture* upscaled_ = nullptr;
    std::uint32_t upscaledFormat_ = 0;
    bool software_ = false;
};

}  // namespace sr
