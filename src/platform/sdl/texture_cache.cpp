/*
 * Turns sprite names and characters into texture pieces, making each texture on first request and
 * handing out the same one afterwards. sprite() and spriteAlone() go through held(), which picks
 * one of five slots kept for each name; glyph() keeps one entry for each character. Both leave it
 * to make() to choose between the shared atlas and a texture of the picture's own.
 */
#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include "platform/log.h"

namespace sr {

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (auto& [name, held] : sprites_)
        for (const Held& h : held)
            if (h.own) SDL_DestroyTexture(h.own);
    for (auto& [c, h] : glyphs_)
        if (h.own) SDL_DestroyTexture(h.own);
    // The Helds go together with the atlas, since their spots index its pages. The names in
    // reported_ stay, so a missing sprite is not warned about again after a change of library.
    sprites_.clear();
    glyphs_.clear();
    atlas_.clear();
    ownPixels_ = 0;
}

void TextureCache::use(const AssetLibrary& assets) {
    if (assets_ == &assets) return;
    clear();
    assets_ = &assets;
}

long TextureCache::pixels() const { return ownPixels_ + atlas_.pixels(); }

// One 16 x 16 sprite in the atlas counts 256 here, but a whole page of 384 x 384 = 147456 in
// pixels().
long TextureCache::unpackedPixels() const { return ownPixels_ + atlas_.picturePixels(); }

TextureCache::Held TextureCache::make(const PixelImage& image, Mirror mirror, bool alone) {
    Held held;
    // Set before anything can fail, so that a picture that is empty or gets no texture is not
    // tried again on every draw.
    held.made = true;
    if (image.width <= 0 || image.height <= 0) return held;
    if (!alone && image.width <= TextureAtlas::kLargest && image.height <= TextureAtlas::kLargest) {
        held.spot = atlas_.add(image, mirror);
        return held;
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
        log_.error(std::string("cannot make a texture: ") + SDL_GetError());
        return held;
    }
    // 0xRRGGBBAA words are exactly SDL's packed RGBA8888.
    if (mirror == Mirror::None)
        SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    else
        SDL_UpdateTexture(t, nullptr, mirrored(image, mirror).pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    ownPixels_ += static_cast<long>(image.width) * image.height;
    held.own = t;
    return held;
}

TexturePiece TextureCache::piece(const Held& held, const PixelImage& image) const {
    if (held.own) return {held.own, 0, 0, image.width, image.height, image.width, image.height, &image};
    TexturePiece p = atlas_.piece(held.spot, image);
    // The atlas gives back an empty piece when there is no texture. Setting the image even then
    // tells the caller that the library does have the picture, which is how UiPainter::text knows
    // a glyph from a missing character.
    p.image = &image;
    return p;
}

TexturePiece TextureCache::held(std::string_view name, std::size_t slot) {
    const PixelImage* image = assets_ ? assets_->sprite(name) : nullptr;
    if (!image) {
        if (reported_.insert(std::string(name)).second)
            log_.warn("no sprite named \"" + std::string(name) + "\" in the assets");
        return {};
    }
    auto it = sprites_.find(name);
    if (it == sprites_.end()) it = sprites_.emplace(std::string(name), std::array<Held, kAlone + 1>{}).first;
    Held& held = it->second[slot];
    // Slots 0 to 3 are the Mirror values, so asking for one orientation makes that one alone; slot
    // 4 skips the atlas.
    if (!held.made) held = slot == kAlone ? make(*image, Mirror::None, true) : make(*image, static_cast<Mirror>(slot));
    return piece(held, *image);
}

TexturePiece TextureCache::sprite(std::string_view name, Mirror mirror) {
    return held(name, static_cast<std::size_t>(mirror));
}

TexturePiece TextureCache::spriteAlone(std::string_view name) { return held(name, kAlone); }

TexturePiece TextureCache::glyph(char c) {
    const PixelImage* image = assets_ ? assets_->glyph(c) : nullptr;
    if (!image) return {};
    auto it = glyphs_.find(c);
    if (it == glyphs_.end()) it = glyphs_.emplace(c, make(*image, Mirror::None)).first;
    return piece(it->second, *image);
}

}  // namespace sr
