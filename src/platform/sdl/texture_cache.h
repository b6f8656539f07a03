#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/assets/assets.h"
#include "platform/sdl/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sr {

class Log;

// Where each sprite and font glyph is drawn from, made the first time it is drawn and kept
// until the renderer goes: pictures up to TextureAtlas::kLargest pixels each way share the
// atlas's textures, larger ones (backdrops, panels) have their own. A sprite the library lacks
// is reported once and drawn as nothing. A mirrored sprite is a mirrored picture of its own,
// so that drawing it is a plain copy (SDL's software renderer makes a temporary picture for
// every flipped or turned copy).
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log), atlas_(renderer, log) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Textures belong to one library; handing in another starts the cache afresh.
    void use(const AssetLibrary& assets);
    // No texture in the piece when the library has no such picture.
    TexturePiece sprite(std::string_view name, Mirror mirror = Mirror::None);
    // The sprite in a texture of its own, for turned copies: SDL's software renderer crops a
    // piece of a shared texture into a picture of its own before it turns it, which blends
    // differently, and a turned copy can sample a texel past its piece's edge.
    TexturePiece spriteAlone(std::string_view name);
    TexturePiece glyph(char c);
    const AssetLibrary* assets() const { return assets_; }

    // The pixels of every texture made, and what they would be with a texture per picture.
    long pixels() const;
    long unpackedPixels() const;

private:
    // A picture's own texture, or its spot in the atlas.
    struct Held {
        bool made = false;
        SDL_Texture* own = nullptr;
        TextureAtlas::Spot spot;
    };
    Held make(const PixelImage& image, Mirror mirror, bool alone = false);
    // Indexed by Mirror, then the one alone.
    static constexpr std::size_t kAlone = 4;
    TexturePiece held(std::string_view name, std::size_t slot);
    TexturePiece piece(const Held& held, const PixelImage& image) const;
    void clear();

    SDL_Renderer* renderer_;
    Log& log_;
    TextureAtlas atlas_;
    const AssetLibrary* assets_ = nullptr;
    std::map<std::string, std::array<Held, kAlone + 1>, std::less<>> sprites_;
    std::map<char, Held> glyphs_;
    long ownPixels_ = 0;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace sr
