/*
 * Loads the whole asset set in a fixed order: palette, sprites, sounds, font. Packed pictures are
 * one-byte indices into a colour table they share, and sprite() expands one at its first request
 * and keeps the result. Sounds read from files wait as render functions, music also as its piece:
 * sound() renders on demand and blocks, soundReady() starts a render and polls it, and
 * musicStream() hands out a stream over the piece itself.
 */
#include <algorithm>
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

#include "platform/assets/asset_font.h"
#include "platform/assets/asset_sounds.h"
#include "platform/assets/asset_sprites.h"
#include "platform/assets/asset_text.h"
#include "platform/assets/assets.h"
#include "platform/assets/music_stream.h"

namespace sr {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A web build without pthreads cannot start a thread, so soundReady() renders on the caller's
// thread there.
constexpr bool kWorkerThreads = false;
#else
constexpr bool kWorkerThreads = true;
#endif

// The .txt files under a folder, in a fixed order so that errors and overrides never depend on
// the file system's listing order.
std::vector<std::filesystem::path> textFiles(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error code, a folder that cannot be examined gives false here instead of a
    // filesystem_error, so the caller gets an AssetError.
    if (!std::filesystem::is_directory(folder, error)) throw AssetError(folder.string() + ": folder is missing");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

AssetLibrary AssetLibrary::load(const std::filesystem::path& assetsFolder) {
    AssetLibrary library;

    const std::filesystem::path art = assetsFolder / "art";
    const std::filesystem::path palette = art / "palette.txt";
    SpriteReader sprites;
    sprites.readPalette(AssetText::read(palette));
    for (const auto& file : textFiles(art)) {
        // The palette lies under art/ too and has been read already, so the walk passes over it.
        if (file != palette) sprites.readSprites(AssetText::read(file), library);
    }
    sprites.finish(library);

    for (const auto& file : textFiles(assetsFolder / "sound")) readSounds(AssetText::read(file), library);

    readFont(AssetText::read(assetsFolder / "font" / "font.txt"), library);
#ifdef __GLIBC__
    // The load has read and dropped many large buffers, and with them glibc has raised the size
    // from which a buffer gets a mapping of its own: every large buffer after it (a texture page
    // that grows) would come from the heap, whose freed parts stay resident (8 MB of a level's
    // 43). Fixed from now on, large buffers are mapped and go back to the system when freed, and
    // what the load left free is given back at once.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    malloc_trim(0);
#endif
    return library;
}

void AssetLibrary::addSprite(std::string name, const PixelImage& image) {
    // sprite() looks in sprites_ first, so an expanded copy of an older picture with this name
    // must go or it would hide the new one. This also ends the life of pointers handed out for it,
    // and `image` must not be that stored copy.
    sprites_.erase(name);
    PackedSprite packed{image.width, image.height, std::vector<std::uint8_t>(image.pixels.size())};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // Art is mostly runs of one colour.
        if (i > 0 && image.pixels[i] == image.pixels[i - 1]) {
            packed.pixels[i] = packed.pixels[i - 1];
            continue;
        }
        auto it = colourIndex_.find(image.pixels[i]);
        if (it == colourIndex_.end()) {
            // An index is one byte, so the table holds at most 256 colours. A picture that needs
            // one more is stored unpacked, and its older packed form is dropped. Pictures made
            // only of known colours still pack when the table is full.
            if (colours_.size() == 256) {
                packed_.erase(name);
                sprites_[std::move(name)] = image;
                return;
            }
            // The index is the table's size before the colour is appended, so colours_[index]
            // finds it again: the first colour gets 0.
            it = colourIndex_.emplace(image.pixels[i], static_cast<std::uint8_t>(colours_.size())).first;
            colours_.push_back(image.pixels[i]);
        }
        packed.pixels[i] = it->second;
    }
    packed_[std::move(name)] = std::move(packed);
}

bool AssetLibrary::addSpriteAlias(std::string name, std::string_view from) {
    // Copying the indices makes the alias without expanding the source picture.
    if (const auto it = packed_.find(from); it != packed_.end()) {
        PackedSprite copy = it->second;
        sprites_.erase(name);
        packed_[std::move(name)] = std::move(copy);
        return true;
    }
    const PixelImage* image = sprite(from);
    if (!image) return false;
    // addSprite() erases the target name before it reads the pixels, so a reference into sprites_
    // would dangle if both names were the same.
    const PixelImage copy = *image;
    addSprite(std::move(name), copy);
    return true;
}

const PixelImage* AssetLibrary::sprite(std::string_view name) const {
    if (const auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
    const auto packed = packed_.find(name);
    if (packed == packed_.end()) return nullptr;
    const PackedSprite& p = packed->second;
    PixelImage image{p.width, p.height, std::vector<std::uint32_t>(p.pixels.size())};
    for (std::size_t i = 0; i < p.pixels.size(); ++i) image.pixels[i] = colours_[p.pixels[i]];
    // The expanded picture stays in the map, whose nodes do not move, so the pointer holds until
    // the name is added again.
    return &sprites_.emplace(packed->first, std::move(image)).first->second;
}

const std::map<std::string, PixelImage, std::less<>>& AssetLibrary::sprites() const {
    // Expands every packed sprite first, so the map is complete, at the price of full-size pixels
    // for all of them.
    for (const auto& [name, packed] : packed_) sprite(name);
    return sprites_;
}

int AssetLibrary::frameCount(std::string_view list) const {
    int n = 0;
    std::string name;
    for (;; ++n) {
        name.assign(list).append("/").append(std::to_string(n));
        // Stops at the first gap: frames 0, 1 and 3 count as 2. Looking in both maps avoids
        // expanding a picture just to count it.
        if (!packed_.count(name) && !sprites_.count(name)) return n;
    }
}

std::vector<std::string> AssetLibrary::frameNames(std::string_view list) const {
    std::vector<std::string> names;
    const int n = frameCount(list);
    for (int i = 0; i < n; ++i) names.push_back(std::string(list) + "/" + std::to_string(i));
    return names;
}

SoundSamples stereoSamples(const std::vector<float>& mono, bool loops) { return stereoSamples(mono, mono, loops); }

std::int16_t sample16(float v) {
    const float scaled = std::clamp(v, -1.0f, 1.0f) * 32767;
    // The cast drops the fraction, so half a step away from zero is added first: 0.5 scales to
    // 16383.5 and becomes 16384.
    return static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

// Interleaves the channels, left before right. The left length drives the loop, so `right` must be
// at least as long.
SoundSamples stereoSamples(const std::vector<float>& left, const std::vector<float>& right, bool loops) {
    SoundSamples out;
    out.loops = loops;
    out.samples.reserve(left.size() * SoundSamples::kChannels);
    for (std::size_t i = 0; i < left.size(); ++i) {
        out.samples.push_back(sample16(left[i]));
        out.samples.push_back(sample16(right[i]));
    }
    return out;
}

namespace {

// Wraps finished samples in a future that is ready at once, so they are read the same way as a
// worker's result.
std::shared_future<SoundSamples> already(SoundSamples samples) {
    std::promise<SoundSamples> ready;
    ready.set_value(std::move(samples));
    return ready.get_future().share();
}

}  // namespace

void AssetLibrary::addSound(std::string name, SoundSamples sound) {
    sounds_[std::move(name)] = Sound{{}, already(std::move(sound)), true, nullptr};
}

void AssetLibrary::addSound(std::string name, SoundRender render) {
    sounds_[std::move(name)] = Sound{std::move(render), {}, false, nullptr};
}

void AssetLibrary::addMusic(std::string name, std::shared_ptr<const MusicPiece> piece) {
    // The closure holds its own share of the piece, which is why `piece` can still be moved into
    // the entry below.
    SoundRender whole = [piece](std::stop_token stop) { return wholePiece(piece, stop); };
    sounds_[std::move(name)] = Sound{std::move(whole), {}, false, std::move(piece)};
}

std::unique_ptr<MusicStream> AssetLibrary::musicStream(std::string_view name, bool repeat) const {
    const Sound* s = findSound(name);
    // Null for an unknown name and also for an effect, which has no piece.
    return s && s->piece ? std::make_unique<MusicStream>(s->piece, repeat) : nullptr;
}

AssetLibrary::Sound* AssetLibrary::findSound(std::string_view name) const {
    const auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

const SoundSamples* AssetLibrary::sound(std::string_view name) const {
    Sound* s = findSound(name);
    if (!s) return nullptr;
    // Taking the render function out of the entry frees what it captured once it has run. If a
    // worker already has the render, the future is valid and get() below waits for it.
    if (!s->samples.valid()) s->samples = already(std::exchange(s->render, {})(stopRenders_.get_token()));
    return &s->samples.get();
}

bool AssetLibrary::hasSound(std::string_view name) const { return findSound(name) != nullptr; }

bool AssetLibrary::soundReady(std::string_view name) const {
    Sound* s = findSound(name);
    if (!s) return false;
    // Music counts as ready at once because it can be streamed from its piece.
    if (s->piece) return true;
    if (!s->samples.valid()) {
        // The first question starts the render and answers false. Without threads it only sets
        // `asked`, so the second question renders inside the call and answers true. Dropping the
        // last future of a std::async render waits for that render to end.
        if (kWorkerThreads)
            s->samples = std::async(std::launch::async, std::exchange(s->render, {}), stopRenders_.get_token()).share();
        else if (std::exchange(s->asked, true))
            return sound(name) != nullptr;
        return false;
    }
    return s->samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<std::string> AssetLibrary::soundNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : sounds_) names.push_back(name);
    return names;
}

const PixelImage* AssetLibrary::glyph(char c) const {
    const auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace sr
