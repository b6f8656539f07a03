#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <stop_token>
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

// 16-bit stereo samples at AssetLibrary::kSampleRate, left and right interleaved: the audio
// device's own format, so the mixer plays them where they lie.
struct SoundSamples {
    static constexpr int kChannels = 2;
    std::vector<std::int16_t> samples;
    bool loops = false;
    // Music is spread across the speakers as it is made; effects are placed where they happen.
    bool music = false;
    std::size_t frames() const { return samples.size() / kChannels; }
};

// A sample in -1..1 (limited to it) as a 16-bit one.
std::int16_t sample16(float v);
// Mono samples in -1..1 as 16-bit stereo, both sides alike.
SoundSamples stereoSamples(const std::vector<float>& mono, bool loops);
// Two sides in -1..1, of the same length, as 16-bit stereo.
SoundSamples stereoSamples(const std::vector<float>& left, const std::vector<float>& right, bool loops);

// A broken asset file: the message names the file and line and what was expected.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MusicPiece;
class MusicStream;

// Every sprite, sound and font glyph of the game, made from the data under assets/:
// art/palette.txt and art/**/*.txt (pixel grids), sound/**/*.txt (effects and music, synthesised
// here), font/font.txt. docs/assets.md describes the formats and names.
// load() reads all of it or throws AssetError: the game never starts with a half-loaded set.
// Sounds are checked at load but synthesised only when first asked for, so that start-up and
// headless runs never wait for minutes of music; music plays as a stream, synthesised as it
// plays (platform/assets/music_stream.h), and is made whole only for tools and tests.
class AssetLibrary {
public:
    static constexpr int kSampleRate = 44100;
    // Synthesises a sound; it may give up when asked to stop (the library is going).
    using SoundRender = std::function<SoundSamples(std::stop_token)>;

    static AssetLibrary load(const std::filesystem::path& assetsFolder);

    AssetLibrary() = default;
    AssetLibrary(AssetLibrary&&) = default;
    AssetLibrary& operator=(AssetLibrary&&) = default;
    // Stops the syntheses still running, so that quitting never waits for music.
    ~AssetLibrary() { stopRenders_.request_stop(); }

    // Sprites are kept packed, a byte a pixel into the library's colours, and each is unpacked
    // the first time it is asked for, by the thread that owns the library: a run holds whole
    // only the pictures it shows.
    const PixelImage* sprite(std::string_view name) const;
    // Sprite lists are named frames "<list>/0", "<list>/1", ...: the number of frames in a row
    // from 0, and their names in order. A list without frame 0 has none.
    int frameCount(std::string_view list) const;
    std::vector<std::string> frameNames(std::string_view list) const;
    // A sound's samples; one not synthesised yet is synthesised now (or waited for).
    const SoundSamples* sound(std::string_view name) const;
    bool hasSound(std::string_view name) const;
    // Whether a sound can play without waiting: music always can. An effect not synthesised
    // yet is started on a worker thread; without threads (the browser) it is synthesised at
    // its second ask, so the frame that first asked is drawn before the wait.
    bool soundReady(std::string_view name) const;
    // A music piece from its start, to play as it is synthesised; nullptr for an effect.
    // `repeat` plays a piece that does not loop over and over too.
    std::unique_ptr<MusicStream> musicStream(std::string_view name, bool repeat) const;
    std::vector<std::string> soundNames() const;
    // The pixel font's glyph for a character, or nullptr when the font lacks it.
    const PixelImage* glyph(char c) const;
    // Pixels between the tops of two lines of text at the font's own size.
    int lineHeight() const { return lineHeight_; }

    // For tools and tests that build a library in memory.
    void addSprite(std::string name, const PixelImage& image);
    // A second name for a sprite; false when `from` names none.
    bool addSpriteAlias(std::string name, std::string_view from);
    void addSound(std::string name, SoundSamples sound);
    // A sound synthesised by `render` when first needed; it must own what it reads.
    void addSound(std::string name, SoundRender render);
    void addMusic(std::string name, std::shared_ptr<const MusicPiece> piece);
    void addGlyph(char c, PixelImage image) { glyphs_[c] = std::move(image); }
    void setLineHeight(int pixels) { lineHeight_ = pixels; }

    // Every sprite, all unpacked: for tools and tests.
    const std::map<std::string, PixelImage, std::less<>>& sprites() const;
    const std::map<char, PixelImage>& glyphs() const { return glyphs_; }

private:
    // Read only by the thread that owns the library; a worker runs `render` alone.
    struct Sound {
        SoundRender render;
        std::shared_future<SoundSamples> samples;
        bool asked = false;
        std::shared_ptr<const MusicPiece> piece;
    };
    Sound* findSound(std::string_view name) const;

    struct PackedSprite {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;  // indices into colours_
    };
    std::map<std::string, PackedSprite, std::less<>> packed_;
    std::vector<std::uint32_t> colours_;
    std::map<std::uint32_t, std::uint8_t> colourIndex_;
    // Sprites unpacked, and those with more colours than a byte can name.
    mutable std::map<std::string, PixelImage, std::less<>> sprites_;
    mutable std::map<std::string, Sound, std::less<>> sounds_;
    std::stop_source stopRenders_;
    std::map<char, PixelImage> glyphs_;
    int lineHeight_ = 0;
};

}  // namespace sr
