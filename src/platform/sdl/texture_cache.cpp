#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include "platform/log.h"

namespace sr {

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (auto& [name, t] : sprites_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [c, t] : glyphs_)
        if (t) SDL_DestroyTexture(t);
    sprites_.clear();
    glyphs_.clear();
}

void TextureCache::use(const AssetLibrary& assets) {
    if (assets_ == &assets) return;
    clear();
    assets_ = &assets;
}

SDL_Texture* TextureCache::make(const PixelImage& image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    // 0xRRGGBBAA words are exactly SDL's packed RGBA8888.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
        log_.error(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

SDL_Texture* TextureCache::sprite(std::string_view name, const PixelImage** image) {
    *image = assets_ ? assets_->sprite(name) : nullptr;
    if (!*image) {
        if (reported_.insert(std::string(name)).second) log_.warn("no sprite named \"" + std::string(name) + "\" in the assets");
        return nullptr;
    }
    auto it = sprites_.find(name);
    if (it == sprites_.end()) it = sprites_.emplace(std::string(name), make(**image)).first;
    return it->second;
}

SDL_Texture* TextureCache::glyph(char c, const PixelImage** image) {
    *image = assets_ ? assets_->glyph(c) : nullptr;
    if (!*image) return nullptr;
    auto it = glyphs_.find(c);
    if (it == glyphs_.end()) it = glyphs_.emplace(c, make(**image)).first;
    return it->second;
}

}  // namespace sr
