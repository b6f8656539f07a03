#include "platform/sdl/pixel_stage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace sr {

namespace {

// Twice the half-extent, rounded up to whole pixels, of a span turned by `radians`.
int coverOf(float half, float across, float radians) {
    return 2 * static_cast<int>(
                   std::ceil(half * std::fabs(std::cos(radians)) + across * std::fabs(std::sin(radians)) - 0.001f));
}

}  // namespace

PixelStage::~PixelStage() {
    if (world_) SDL_DestroyTexture(world_);
    if (upscaled_) SDL_DestroyTexture(upscaled_);
}

SDL_Texture* PixelStage::target(SDL_Texture*& texture, int width, int height, bool grow) {
    int w = 0, h = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        if (grow ? w >= width && h >= height : w == width && h == height) return texture;
        SDL_DestroyTexture(texture);
    }
    if (grow) width = std::max(width, w), height = std::max(height, h);
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture)
        log_.error("cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                   " drawing target: " + SDL_GetError());
    return texture;
}

bool PixelStage::prepare(int outputWidth, int outputHeight, float tilt) {
    fit_ = fitPixels(outputWidth, outputHeight);
    outputW_ = outputWidth;
    outputH_ = outputHeight;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const int widest = info.max_texture_width > 0 ? info.max_texture_width : 1 << 14;
    const int tallest = info.max_texture_height > 0 ? info.max_texture_height : 1 << 14;
    scale_ = std::max(1, std::min({fit_.wholeScale(), widest / fit_.width, tallest / kTargetHeight}));

    // A pixel more on each side than the view, for the shift; and what the turned view reaches.
    const float radians = tilt * 3.14159265f / 180;
    const float halfW = static_cast<float>(fit_.width) / 2 + 1, halfH = kTargetHeight / 2.0f + 1;
    worldW_ = std::min(coverOf(halfW, halfH, radians), widest);
    worldH_ = std::min(coverOf(halfH, halfW, radians), tallest);
    if (!target(world_, worldW_, worldH_, true)) return false;
    if (!target(upscaled_, fit_.width * scale_, kTargetHeight * scale_, false)) return false;
    SDL_SetTextureScaleMode(world_, SDL_ScaleModeNearest);
    SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
    return true;
}

void PixelStage::targetWorld() {
    int w = 0, h = 0;
    SDL_QueryTexture(world_, nullptr, nullptr, &w, &h);
    SDL_SetRenderTarget(renderer_, world_);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect drawn{(w - worldW_) / 2, (h - worldH_) / 2, worldW_, worldH_};
    SDL_RenderSetViewport(renderer_, &drawn);
}

void PixelStage::upscaleWorld(Vec2 shift, float tilt) {
    int w = 0, h = 0;
    SDL_QueryTexture(world_, nullptr, nullptr, &w, &h);
    SDL_SetRenderTarget(renderer_, upscaled_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect src{(w - worldW_) / 2, (h - worldH_) / 2, worldW_, worldH_};
    const float k = static_cast<float>(scale_);
    // SDL turns clockwise on a y-down screen: the world turned counterclockwise by the camera
    // shows turned clockwise. The shift turns with the picture.
    const float radians = tilt * 3.14159265f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 moved{std::round((shift.x * c - shift.y * s) * k), std::round((shift.x * s + shift.y * c) * k)};
    const float middleX = static_cast<float>(fit_.width / 2 * scale_),
                middleY = static_cast<float>(kTargetHeight / 2 * scale_);
    const SDL_FRect dst{middleX - static_cast<float>(worldW_ / 2) * k + moved.x,
                        middleY - static_cast<float>(worldH_ / 2) * k + moved.y, static_cast<float>(worldW_) * k,
                        static_cast<float>(worldH_) * k};
    if (tilt == 0)
        SDL_RenderCopyF(renderer_, world_, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, world_, &src, &dst, tilt, nullptr, SDL_FLIP_NONE);
}

void PixelStage::show(SDL_Texture* destination) {
    SDL_SetRenderTarget(renderer_, destination);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_FRect dst{fit_.shown.x, fit_.shown.y, fit_.shown.w, fit_.shown.h};
    SDL_RenderCopyF(renderer_, upscaled_, nullptr, &dst);
}

}  // namespace sr
