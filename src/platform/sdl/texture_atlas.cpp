/*
 * Packs small pictures into square pages by shelves: a page fills with rows from the top down, and
 * a row fills from left to right. add() takes the first page with room, or makes a new one,
 * uploads the pixels there and returns a Spot, which piece() later turns into a texture and a
 * rectangle. A Spot holds a page index, so clear() makes earlier Spots stale and whoever keeps
 * them has to drop them at the same time.
 */
#include "platform/sdl/texture_atlas.h"

#include <SDL.h>

#include <string>

#include "platform/log.h"

namespace sr {

PixelImage mirrored(const PixelImage& image, Mirror mirror) {
    const bool across = (static_cast<int>(mirror) & static_cast<int>(Mirror::Across)) != 0;
    const bool upright = (static_cast<int>(mirror) & static_cast<int>(Mirror::Upright)) != 0;
    PixelImage turned = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // In a row 4 wide turned across, x 0 takes its pixel from 4 - 1 - 0 = 3. Mirror::Both
            // has both bits set, so it turns rows and columns in one pass.
            const int fromX = across ? image.width - 1 - x : x;
            const int fromY = upright ? image.height - 1 - y : y;
            turned.pixels[static_cast<std::size_t>(y * image.width + x)] =
                image.pixels[static_cast<std::size_t>(fromY * image.width + fromX)];
        }
    return turned;
}

TextureAtlas::~TextureAtlas() { clear(); }

void TextureAtlas::clear() {
    for (const Page& page : pages_)
        if (page.texture) SDL_DestroyTexture(page.texture);
    pages_.clear();
    picturePixels_ = 0;
}

bool TextureAtlas::findPlace(Page& page, int w, int h, int& x, int& y) {
    // The lowest row that takes the picture and is no more than half again as tall, so that
    // little is left bare.
    Shelf* best = nullptr;
    // A picture 10 high goes into rows 10 to 15 high. Taller rows are passed over even when they
    // have room, and the picture then opens a row of its own.
    for (Shelf& shelf : page.shelves)
        if (shelf.height >= h && shelf.height <= h + h / 2 && shelf.used + w <= kPageSize &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        if (page.bottom() + h > kPageSize) return false;
        // push_back may move the shelves in memory, so `best` is pointed at the new one only
        // afterwards.
        page.shelves.push_back({page.bottom(), h, 0});
        best = &page.shelves.back();
    }
    x = best->used;
    y = best->y;
    best->used += w;
    return true;
}

SDL_Texture* TextureAtlas::makePage() {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!t) {
        log_.error("cannot make a " + std::to_string(kPageSize) + " x " + std::to_string(kPageSize) +
                   " texture: " + SDL_GetError());
        return nullptr;
    }
    // What lies between the pictures stays clear, whatever a renderer starts a texture with.
    const std::vector<std::uint32_t> clear(static_cast<std::size_t>(kPageSize) * kPageSize);
    SDL_UpdateTexture(t, nullptr, clear.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

TextureAtlas::Spot TextureAtlas::add(const PixelImage& source, Mirror mirror) {
    const int w = source.width, h = source.height;
    Spot spot;
    std::size_t index = 0;
    while (index < pages_.size() && !findPlace(pages_[index], w, h, spot.x, spot.y)) ++index;
    if (index == pages_.size()) {
        SDL_Texture* t = makePage();
        if (!t) return {};
        pages_.push_back({t, {}});
        // This cannot fail for a picture within kLargest, as 128 fits an empty page of 384 both
        // ways. `index` was the old page count, so it now names the new page.
        findPlace(pages_.back(), w, h, spot.x, spot.y);
    }
    SDL_Texture* texture = pages_[index].texture;
    const SDL_Rect rect{spot.x, spot.y, w, h};
    // 0xRRGGBBAA words are exactly SDL's packed RGBA8888.
    if (mirror == Mirror::None)
        SDL_UpdateTexture(texture, &rect, source.pixels.data(), w * 4);
    else
        SDL_UpdateTexture(texture, &rect, mirrored(source, mirror).pixels.data(), w * 4);
    picturePixels_ += static_cast<long>(w) * h;
    spot.page = static_cast<int>(index);
    return spot;
}

TexturePiece TextureAtlas::piece(const Spot& spot, const PixelImage& image) const {
    if (spot.page < 0) return {};
    return {pages_[static_cast<std::size_t>(spot.page)].texture,
            spot.x,
            spot.y,
            image.width,
            image.height,
            kPageSize,
            kPageSize,
            &image};
}

}  // namespace sr
