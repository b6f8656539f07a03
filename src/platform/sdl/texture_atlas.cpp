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
            const int fromX = across ? image.width - 1 - x : x;
            const int fromY = upright ? image.height - 1 - y : y;
            turned.pixels[static_cast<std::size_t>(y * image.width + x)] =
                image.pixels[static_cast<std::size_t>(fromY * image.width + fromX)];
        }
    return turned;
}

TextureAtlas::~TextureAtlas() { clear(); }

void TextureAtlas::dropRetired() {
    for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
    retired_.clear();
}

void TextureAtlas::clear() {
    dropRetired();
    for (const Page& page : pages_)
        if (page.texture) SDL_DestroyTexture(page.texture);
    pages_.clear();
    picturePixels_ = 0;
}

long TextureAtlas::pixels() const {
    long sum = 0;
    for (const Page& page : pages_) sum += static_cast<long>(kPageWidth) * page.height;
    return sum;
}

bool TextureAtlas::findPlace(Page& page, int w, int h, int& x, int& y) {
    // The lowest row that takes the picture and is no more than half again as tall, so that
    // little is left bare.
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves)
        if (shelf.height >= h && shelf.height <= h + h / 2 && shelf.used + w <= kPageWidth &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        if (page.bottom() + h > kPageHeight) return false;
        page.shelves.push_back({page.bottom(), h, 0});
        best = &page.shelves.back();
    }
    x = best->used;
    y = best->y;
    best->used += w;
    return true;
}

void TextureAtlas::upload(SDL_Texture* texture, const Placed& placed) {
    const PixelImage& source = *placed.source;
    const SDL_Rect rect{placed.x, placed.y, source.width, source.height};
    // 0xRRGGBBAA words are exactly SDL's packed RGBA8888.
    if (placed.mirror == Mirror::None) {
        SDL_UpdateTexture(texture, &rect, source.pixels.data(), source.width * 4);
        return;
    }
    const PixelImage turned = mirrored(source, placed.mirror);
    SDL_UpdateTexture(texture, &rect, turned.pixels.data(), source.width * 4);
}

bool TextureAtlas::grow(Page& page, int height) {
    if (page.texture && page.height >= height) return true;
    const int rows = std::min(kPageHeight, (height + kGrowth - 1) / kGrowth * kGrowth);
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, kPageWidth, rows);
    if (!t) {
        log_.error("cannot make a " + std::to_string(kPageWidth) + " x " + std::to_string(rows) +
                   " texture: " + SDL_GetError());
        return false;
    }
    // What lies between the pictures stays clear, whatever a renderer starts a texture with.
    const std::vector<std::uint32_t> clearRow(static_cast<std::size_t>(kPageWidth) * static_cast<std::size_t>(rows));
    SDL_UpdateTexture(t, nullptr, clearRow.data(), kPageWidth * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    for (const Placed& placed : page.placed) upload(t, placed);
    if (page.texture) retired_.push_back(page.texture);
    page.texture = t;
    page.height = rows;
    return true;
}

TextureAtlas::Spot TextureAtlas::add(const PixelImage& source, Mirror mirror) {
    const int w = source.width, h = source.height;
    Spot spot;
    std::size_t index = 0;
    while (index < pages_.size() && !findPlace(pages_[index], w, h, spot.x, spot.y)) ++index;
    if (index == pages_.size()) {
        pages_.emplace_back();
        findPlace(pages_.back(), w, h, spot.x, spot.y);
    }
    Page& page = pages_[index];
    const Placed placed{&source, mirror, spot.x, spot.y};
    if (!grow(page, page.bottom())) return {};
    upload(page.texture, placed);
    page.placed.push_back(placed);
    picturePixels_ += static_cast<long>(w) * h;
    spot.page = static_cast<int>(index);
    return spot;
}

TexturePiece TextureAtlas::piece(const Spot& spot, const PixelImage& image) const {
    if (spot.page < 0) return {};
    const Page& page = pages_[static_cast<std::size_t>(spot.page)];
    return {page.texture, spot.x, spot.y, image.width, image.height, kPageWidth, page.height, &image};
}

}  // namespace sr
