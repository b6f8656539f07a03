#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

// A picture in straight RGBA, one 0xRRGGBBAA word a pixel, rows top to bottom.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Mono samples in -1..1 at AssetLibrary::kSampleRate.
struct SoundSamples {
    std::vector<float> samples;
    bool loops = false;
};

// A broken asset file: the message names the file and line and what was expected.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every sprite, sound and font glyph of the game, made from the data under assets/:
// art/palette.txt and art/**/*.txt (pixel grids), sound/**/*.txt (effects and music, synthesised
// here), font/font.txt. docs/assets.md describes the formats and names.
// load() reads all of it or throws AssetError: the game never starts with a half-loaded set.
class AssetLibrary {
public:
    static constexpr int kSampleRate = 44100;

    static AssetLibrary load(const std::filesystem::path& assetsFolder);

    const PixelImage* sprite(std::string_view name) const;
    // Sprite lists are named frames "<list>/0", "<list>/1", ...: the number of frames in a row
    // from 0, and their names in order. A list without frame 0 has none.
    int frameCount(std::string_view list) const;
    std::vector<std::string> frameNames(std::string_view list) const;
    const SoundSamples* sound(std::string_view name) const;
    // The pixel font's glyph for a character, or nullptr when the font lacks it.
    const PixelImage* glyph(char c) const;
    // Pixels between the tops of two lines of text at the font's own size.
    int lineHeight() const { return lineHeight_; }

    // For tools and tests that build a library in memory.
    void addSprite(std::string name, PixelImage image) { sprites_[std::move(name)] = std::move(image); }
    void addSound(std::string name, SoundSamples sound) { sounds_[std::move(name)] = std::move(sound); }
    void addGlyph(char c, PixelImage image) { glyphs_[c] = std::move(image); }
    void setLineHeight(int pixels) { lineHeight_ = pixels; }

    const std::map<std::string, PixelImage, std::less<>>& sprites() const { return sprites_; }
    const std::map<std::string, SoundSamples, std::less<>>& sounds() const { return sounds_; }
    const std::map<char, PixelImage>& glyphs() const { return glyphs_; }

private:
    std::map<std::string, PixelImage, std::less<>> sprites_;
    std::map<std::string, SoundSamples, std::less<>> sounds_;
    std::map<char, PixelImage> glyphs_;
    int lineHeight_ = 0;
};

}  // namespace sr
