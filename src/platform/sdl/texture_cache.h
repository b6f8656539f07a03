#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/assets/assets.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sr {

class Log;

// One texture per sprite and per font glyph, made the first time it is drawn and kept
// until the renderer goes. A sprite the library lacks is reported once and drawn as nothing.
// A mirrored sprite has a mirrored texture of its own, so that drawing it is a plain copy
// (SDL's software renderer makes a temporary picture for every flipped or turned copy).
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Textures belong to one library; handing in another starts the cache afresh.
    void use(const AssetLibrary& assets);
    enum Mirror { None = 0, Across = 1, Upright = 2, Both = 3 };  // across: left to right
    SDL_Texture* sprite(std::string_view name, const PixelImage** image, Mirror mirror = None);
    SDL_Texture* glyph(char c, const PixelImage** image);
    const AssetLibrary* assets() const { return assets_; }

private:
    SDL_Texture* make(const PixelImage& image, Mirror mirror = None);
    void clear();

    SDL_Renderer* renderer_;
    Log& log_;
    const AssetLibrary* assets_ = nullptr;
    std::map<std::string, SDL_Texture*, std::less<>> sprites_;
    // Indexed by Mirror; None stays empty.
    std::map<std::string, std::array<SDL_Texture*, 4>, std::less<>> mirrored_;
    std::map<char, SDL_Texture*> glyphs_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace sr
