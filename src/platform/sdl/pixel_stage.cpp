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

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }

// One run of texels along an axis of the upscale and the pixels it lands on.
struct Span {
    int texel, texels, at, length;
};

// The runs of `texels` texels, `scale` pixels each from `origin` on, that fall in a target
// `size` pixels long: the whole texels inside it and the part of the one cut at each end.
int spansOf(int origin, int scale, int texels, int size, Span out[3]) {
    const int first = std::clamp(-floorDiv(origin, scale), 0, texels);
    const int end = std::clamp(floorDiv(size - origin, scale), first, texels);
    const int firstAt = origin + first * scale, endAt = origin + end * scale;
    int n = 0;
    if (first > 0 && firstAt > 0) out[n++] = {first - 1, 1, 0, std::min(firstAt, size)};
    if (end > first) out[n++] = {first, end - first, firstAt, endAt - firstAt};
    if (end < texels && endAt < size) out[n++] = {end, 1, std::max(endAt, 0), size - std::max(endAt, 0)};
    return n;
}

}  // namespace

PixelStage::~PixelStage() {
    if (world_) SDL_DestroyTexture(world_);
    if (upscaled_) SDL_DestroyTexture(upscaled_);
}

SDL_Texture* PixelStage::target(SDL_Texture*& texture, Uint32 format, int width, int height, bool grow) {
    int w = 0, h = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        if (grow ? w >= width && h >= height : w == width && h == height) return texture;
        SDL_DestroyTexture(texture);
    }
    if (grow) width = std::max(width, w), height = std::max(height, h);
    texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture)
        log_.error("cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                   " drawing target: " + SDL_GetError());
    // Both pictures are opaque: copied without blending, SDL's software renderer needs no
    // temporary picture to scale or turn them.
    else
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

bool PixelStage::prepare(int outputWidth, int outputHeight, float tilt) {
    fit_ = fitPixels(outputWidth, outputHeight);
    outputW_ = outputWidth;
    outputH_ = outputHeight;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const int widest = info.max_texture_width > 0 ? info.max_texture_width : 1 << 14;
    const int tallest = info.max_texture_height > 0 ? info.max_texture_height : 1 << 14;
    scale_ = std::max(1, std::min({fit_.wholeScale(), widest / fit_.width, tallest / kTargetHeight}));

    // A pixel more on each side than the view, for the shift; and what the turned view reaches.
    const float radians = tilt * 3.14159265f / 180;
    const float halfW = static_cast<float>(fit_.width) / 2 + 1, halfH = kTargetHeight / 2.0f + 1;
    worldW_ = std::min(coverOf(halfW, halfH, radians), widest - 1);
    worldH_ = std::min(coverOf(halfH, halfW, radians), tallest - 1);
    // The software renderer reads a turned copy's texels one past its far corner.
    if (!target(world_, SDL_PIXELFORMAT_RGBA8888, worldW_ + 1, worldH_ + 1, true)) return false;
    // In the window's own format the smooth step into it needs no conversion on the way.
    Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_));
    if (SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_ALPHA(format) || SDL_ISPIXELFORMAT_FOURCC(format))
        format = SDL_PIXELFORMAT_RGBA8888;
    if (upscaled_ && format != upscaledFormat_) {
        SDL_DestroyTexture(upscaled_);
        upscaled_ = nullptr;
    }
    upscaledFormat_ = format;
    if (!target(upscaled_, format, fit_.width * scale_, kTargetHeight * scale_, false)) return false;
    SDL_SetTextureScaleMode(world_, SDL_ScaleModeNearest);
    SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
    return true;
}

void PixelStage::targetWorld() {
    SDL_SetRenderTarget(renderer_, world_);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect drawn{0, 0, worldW_, worldH_};
    SDL_RenderSetViewport(renderer_, &drawn);
}

void PixelStage::upscaleWorld(Vec2 shift, float tilt) {
    int w = 0, h = 0;
    SDL_QueryTexture(world_, nullptr, nullptr, &w, &h);
    SDL_SetRenderTarget(renderer_, upscaled_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const int k = scale_;
    // SDL turns clockwise on a y-down screen: the world turned counterclockwise by the camera
    // shows turned clockwise. The shift turns with the picture.
    const float radians = tilt * 3.14159265f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const auto kf = static_cast<float>(k);
    const int movedX = static_cast<int>(std::lround((shift.x * c - shift.y * s) * kf)),
              movedY = static_cast<int>(std::lround((shift.x * s + shift.y * c) * kf));
    const int x0 = fit_.width / 2 * k - worldW_ / 2 * k + movedX, y0 = kTargetHeight / 2 * k - worldH_ / 2 * k + movedY;
    if (tilt == 0) {
        // Cut into copies that each land wholly inside the picture: SDL's software renderer
        // scales a copy that crosses an edge through a temporary picture of its whole size.
        Span across[3], down[3];
        const int columns = spansOf(x0, k, worldW_, fit_.width * k, across);
        const int rows = spansOf(y0, k, worldH_, kTargetHeight * k, down);
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i) {
                const SDL_Rect src{across[i].texel, down[j].texel, across[i].texels, down[j].texels};
                const SDL_Rect dst{across[i].at, down[j].at, across[i].length, down[j].length};
                SDL_RenderCopy(renderer_, world_, &src, &dst);
            }
        return;
    }
    // Turned as two triangles: SDL's software renderer draws them without the temporary
    // pictures (scaled, turned and their masks) of a turned copy. It maps whole texels and reads
    // the far corner's one short, so there the corners name texel edges one further on; and
    // its sums overflow on a large triangle unless the last corner is texel 0, 0.
    const float middleX = static_cast<float>(x0) + static_cast<float>(worldW_) * kf / 2,
                middleY = static_cast<float>(y0) + static_cast<float>(worldH_) * kf / 2;
    const float halfW = static_cast<float>(worldW_) * kf / 2, halfH = static_cast<float>(worldH_) * kf / 2;
    const float spare = software_ ? 1 : 0, nudge = software_ ? 0.5f : 0;
    const auto u = [&](float texel) { return std::min(1.0f, (texel + nudge) / static_cast<float>(w)); };
    const auto v = [&](float texel) { return std::min(1.0f, (texel + nudge) / static_cast<float>(h)); };
    const float u0 = u(0), u1 = u(static_cast<float>(worldW_) + spare);
    const float v0 = v(0), v1 = v(static_cast<float>(worldH_) + spare);
    SDL_Vertex corners[4];
    const float cornerX[4] = {-halfW, halfW, halfW, -halfW}, cornerY[4] = {-halfH, -halfH, halfH, halfH};
    const float cornerU[4] = {u0, u1, u1, u0}, cornerV[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        corners[i] = SDL_Vertex{{middleX + cornerX[i] * c - cornerY[i] * s, middleY + cornerX[i] * s + cornerY[i] * c},
                                {255, 255, 255, 255},
                                {cornerU[i], cornerV[i]}};
    const int triangles[6] = {1, 2, 0, 2, 3, 0};
    SDL_RenderGeometry(renderer_, world_, corners, 4, triangles, 6);
}

void PixelStage::show(SDL_Texture* destination) {
    SDL_SetRenderTarget(renderer_, destination);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_FRect dst{fit_.shown.x, fit_.shown.y, fit_.shown.w, fit_.shown.h};
    SDL_RenderCopyF(renderer_, upscaled_, nullptr, &dst);
}

}  // namespace sr
