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
    for (auto& [name, textures] : mirrored_)
        for (SDL_Texture* t : textures)
            if (t) SDL_DestroyTexture(t);
    sprites_.clear();
    mirrored_.clear();
    glyphs_.clear();
}

void TextureCache::use(const AssetLibrary& assets) {
    if (assets_ == &assets) return;
    clear();
    assets_ = &assets;
}

SDL_Texture* TextureCache::make(const PixelImage& image, Mirror mirror) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    if (mirror != None) {
        PixelImage turned = image;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const int fromX = mirror & Across ? image.width - 1 - x : x;
                const int fromY = mirror & Upright ? image.height - 1 - y : y;
                turned.pixels[static_cast<std::size_t>(y * image.width + x)] =
                    image.pixels[static_cast<std::size_t>(fromY * image.width + fromX)];
            }
        return make(turned);
    }
    // 0xRRGGBBAA words are exactly SDL's packed RGBA8888.
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
        log_.error(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

SDL_Texture* TextureCache::sprite(std::string_view name, const PixelImage** image, Mirror mirror) {
    *image = assets_ ? assets_->sprite(name) : nullptr;
    if (!*image) {
        if (reported_.insert(std::string(name)).second)
            log_.warn("no sprite named \"" + std::string(name) + "\" in the assets");
        return nullptr;
    }
    if (mirror != None) {
        auto it = mirrored_.find(name);
        if (it == mirrored_.end()) it = mirrored_.emplace(std::string(name), std::array<SDL_Texture*, 4>{}).first;
        SDL_Texture*& t = it->second[mirror];
        if (!t) t = make(**image, mirror);
        return t;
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
