#include "platform/sdl/quad_batch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/texture_cache.h"

namespace sr {
namespace {

constexpr int kWidth = 48, kHeight = 40;

PixelImage picture(int w, int h, std::uint32_t seed) {
    PixelImage image{w, h, {}};
    for (int i = 0; i < w * h; ++i) {
        const std::uint32_t v = (static_cast<std::uint32_t>(i) + 1) * 2654435761u ^ seed;
        // Every alpha from clear to opaque, so blending order and tints show.
        image.pixels.push_back((v & 0xFFFFFF00u) | ((v >> 3) & 0xFF));
    }
    return image;
}

// SDL's software renderer drawing into a picture of its own, with a cache of the same art.
struct Canvas {
    Log log;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<TextureCache> textures;
    DrawCounts counts;

    explicit Canvas(const AssetLibrary& assets) {
        log.setQuiet(true);
        textures = std::make_unique<TextureCache>(renderer, log);
        textures->use(assets);
        SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
        SDL_RenderClear(renderer);
    }
    ~Canvas() {
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<std::uint32_t> pixels() {
        std::vector<std::uint32_t> out(kWidth * kHeight);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, out.data(), kWidth * 4);
        return out;
    }
};

struct Draw {
    const char* sprite;  // nullptr: a plain fill
    Mirror mirror;
    SDL_Rect src;  // in the picture's pixels
    SDL_Rect dst;
    SDL_Color colour;
};

// Overlapping, half-clear copies of pictures that share one atlas page, scaled, cut, mirrored
// and tinted, with fills between them: one batch must draw what the copies one by one draw.
TEST(QuadBatch, DrawsWhatTheCopiesAndFillsOneByOneDraw) {
    AssetLibrary assets;
    assets.addSprite("small", picture(6, 7, 2));
    assets.addSprite("wide", picture(20, 9, 5));
    // Too wide for the atlas: a texture of its own, 224 texels across, where 31 / 224 as a
    // float times 224 falls short of 31: the software renderer's way back to texels must
    // still find column 31.
    assets.addSprite("big", picture(224, 12, 7));
    const std::vector<Draw> draws = {
        {"wide", Mirror::None, {0, 0, 20, 9}, {1, 2, 40, 18}, {255, 255, 255, 255}},
        {"small", Mirror::None, {0, 0, 6, 7}, {10, 6, 6, 7}, {255, 128, 64, 200}},
        {nullptr, Mirror::None, {}, {4, 4, 20, 12}, {250, 20, 20, 100}},
        {"small", Mirror::Across, {2, 1, 4, 5}, {12, 9, 12, 15}, {100, 200, 255, 128}},
        {"big", Mirror::None, {31, 2, 62, 9}, {3, 14, 31, 9}, {255, 255, 255, 180}},
        {"wide", Mirror::Upright, {0, 0, 13, 9}, {-5, 20, 39, 27}, {30, 255, 90, 230}},
        {"small", Mirror::None, {0, 0, 6, 7}, {30, 25, 17, 19}, {255, 255, 255, 90}},
    };

    Canvas batched(assets), oneByOne(assets);
    ASSERT_EQ(batched.textures->sprite("big").textureWidth, 224);

    QuadBatch batch(batched.renderer, batched.counts);
    for (const Draw& d : draws) {
        const SDL_FRect dst{static_cast<float>(d.dst.x), static_cast<float>(d.dst.y), static_cast<float>(d.dst.w),
                            static_cast<float>(d.dst.h)};
        if (!d.sprite) {
            batch.fill(dst, d.colour);
            SDL_SetRenderDrawBlendMode(oneByOne.renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(oneByOne.renderer, d.colour.r, d.colour.g, d.colour.b, d.colour.a);
            SDL_RenderFillRect(oneByOne.renderer, &d.dst);
            continue;
        }
        batch.copy(batched.textures->sprite(d.sprite, d.mirror), d.src, dst, d.colour);
        const TexturePiece piece = oneByOne.textures->sprite(d.sprite, d.mirror);
        const SDL_Rect src{piece.x + d.src.x, piece.y + d.src.y, d.src.w, d.src.h};
        SDL_SetTextureColorMod(piece.texture, d.colour.r, d.colour.g, d.colour.b);
        SDL_SetTextureAlphaMod(piece.texture, d.colour.a);
        SDL_RenderCopy(oneByOne.renderer, piece.texture, &src, &d.dst);
    }
    batch.flush();

    EXPECT_EQ(batched.pixels(), oneByOne.pixels());
    // Two copies from the atlas, the fill, a copy from the atlas, the big picture, two copies.
    EXPECT_EQ(batched.counts.calls, 5);
    EXPECT_EQ(batched.counts.pieces, static_cast<int>(draws.size()));
}

}  // namespace
}  // namespace sr
