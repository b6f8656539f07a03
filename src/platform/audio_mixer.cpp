/*
 * Keeps the mixer's channels in step with the audio sources of a scene. Each sync() first drops
 * everything if the library has changed, then silences sources that no longer play, and last
 * updates or starts the rest. A track ties a source to its channel, and a play count that differs
 * from the source's means a new start. Nothing plays until open() has succeeded; sync() does
 * nothing before that.
 */
#include "platform/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace sr {

namespace {
constexpr int kFirstChannels = 32;
}  // namespace

struct AudioMixer::Impl {
    struct Track {
        Ref<AudioSource> source;
        int channel = -1;
        // The source's count at the last start here, while `starts` counts the starts made on this
        // track.
        unsigned playCount = 0;
        unsigned starts = 0;
        bool loops = false;
    };

    Log* log = nullptr;
    bool open = false;
    // Chunks point into this library's samples.
    const AssetLibrary* library = nullptr;
    // A null chunk is kept for an empty sound or one that could not be prepared, so neither is
    // tried again.
    std::map<std::string, Mix_Chunk*, std::less<>> clips;
    std::set<std::string, std::less<>> reported;
    // The key is only compared, never followed; the source is reached through the track's Ref.
    std::map<const AudioSource*, Track> tracks;
    // One entry for each allocated mixer channel, at the channel's own number.
    std::vector<bool> channelUsed;

    Mix_Chunk* chunkFor(const std::string& name, const AssetLibrary& assets);
    void use(const AssetLibrary& assets);
    void freeClips();
    int freeChannel();
    void silence(Track& t) {
        Mix_HaltChannel(t.channel);
        channelUsed[static_cast<std::size_t>(t.channel)] = false;
    }
    void closeAll();
};

Mix_Chunk* AudioMixer::Impl::chunkFor(const std::string& name, const AssetLibrary& assets) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    if (!assets.hasSound(name)) {
        if (reported.insert(name).second) log->warn("no sound named \"" + name + "\" in the assets");
        return nullptr;
    }
    // Nothing is stored here, so the next sync() asks again and the sound starts once it is ready.
    if (!assets.soundReady(name)) return nullptr;
    const SoundSamples& sound = *assets.sound(name);
    Mix_Chunk* chunk = nullptr;
    // The samples are in the device's format already: the chunk plays them where they lie.
    if (!sound.samples.empty()) {
        // The mixer takes a non-const pointer and makes no copy, so the samples must stay in place
        // until the chunk is freed.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(sound.samples.data()));
        chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t)));
        if (!chunk) log->warn("cannot prepare the sound \"" + name + "\": " + Mix_GetError());
    }
    return clips.emplace(name, chunk).first->second;
}

// Channels are halted before the chunks they play are freed. With the tracks gone, sources that
// are still playing start again from the new library.
void AudioMixer::Impl::use(const AssetLibrary& assets) {
    if (library == &assets) return;
    Mix_HaltChannel(-1);
    tracks.clear();
    std::fill(channelUsed.begin(), channelUsed.end(), false);
    freeClips();
    library = &assets;
}

void AudioMixer::Impl::freeClips() {
    for (auto& [name, chunk] : clips)
        if (chunk) Mix_FreeChunk(chunk);
    clips.clear();
}

// Takes the lowest free channel. When all 32 are taken, the number doubles to 64 and channel 32 is
// returned.
int AudioMixer::Impl::freeChannel() {
    for (std::size_t i = 0; i < channelUsed.size(); ++i)
        if (!channelUsed[i]) {
            channelUsed[i] = true;
            return static_cast<int>(i);
        }
    const std::size_t first = channelUsed.size();
    channelUsed.resize(first * 2, false);
    Mix_AllocateChannels(static_cast<int>(channelUsed.size()));
    channelUsed[first] = true;
    return static_cast<int>(first);
}

void AudioMixer::Impl::closeAll() {
    if (!open) return;
    Mix_HaltChannel(-1);
    tracks.clear();
    freeClips();
    library = nullptr;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

AudioMixer::AudioMixer() : impl_(std::make_unique<Impl>()) {}
AudioMixer::~AudioMixer() { close(); }

bool AudioMixer::open(Log& log) {
    close();
    Impl& m = *impl_;
    m.log = &log;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warn(std::string("no sound: cannot start the audio system: ") + SDL_GetError());
        return false;
    }
    // No changes allowed: SDL converts to the hardware's format, so the mixer's format is the
    // samples' own.
    if (Mix_OpenAudioDevice(AssetLibrary::kSampleRate, AUDIO_S16SYS, SoundSamples::kChannels, 1024, nullptr, 0) != 0) {
        log.warn(std::string("no sound: cannot open the audio device: ") + Mix_GetError());
        // Undone here because close() skips the shutdown while `open` is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m.channelUsed.assign(kFirstChannels, false);
    Mix_AllocateChannels(kFirstChannels);
    m.open = true;
    return true;
}

bool AudioMixer::isOpen() const { return impl_->open; }

void AudioMixer::close() { impl_->closeAll(); }

void AudioMixer::sync(Scene& scene, const AssetLibrary& assets) {
    Impl& m = *impl_;
    if (!m.open) return;
    m.use(assets);
    const std::vector<AudioSource*> active = scene.activeAudioSources();
    // Clips the scene may play are synthesised ahead, off the frame.
    for (const AudioSource* s : active)
        if (!s->clip.empty()) assets.soundReady(s->clip.name);

    // Sources gone, switched off or on an inactive object fall silent first.
    for (auto it = m.tracks.begin(); it != m.tracks.end();) {
        AudioSource* s = it->second.source.get();
        const bool keep = s && s->isPlaying() && std::find(active.begin(), active.end(), s) != active.end();
        if (keep) {
            ++it;
            continue;
        }
        m.silence(it->second);
        // A source that was switched off is marked as finished, so it does not start again by
        // itself when it comes back.
        if (s && s->isPlaying()) s->finished();
        it = m.tracks.erase(it);
    }

    for (AudioSource* s : active) {
        if (!s->isPlaying()) continue;
        auto it = m.tracks.find(s);
        // The same count means the same play is still going on: only its end and its volume need
        // attention. Another count restarts the clip on the channel it already has.
        if (it != m.tracks.end() && it->second.playCount == s->playCount()) {
            Impl::Track& t = it->second;
            if (!t.loops && !Mix_Playing(t.channel)) {
                s->finished();
                m.silence(t);
                m.tracks.erase(it);
                continue;
            }
            // A volume of 0.5 becomes 64 of the mixer's 128; values outside 0 to 1 are clamped.
            Mix_Volume(t.channel, static_cast<int>(std::lround(std::clamp(s->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
            continue;
        }
        Mix_Chunk* chunk = s->clip.empty() ? nullptr : m.chunkFor(s->clip.name, assets);
        // The source stays marked as playing, so it is tried again at the next sync().
        if (!chunk) continue;
        if (it == m.tracks.end()) it = m.tracks.emplace(s, Impl::Track{Ref<AudioSource>(s), m.freeChannel()}).first;
        Impl::Track& t = it->second;
        const SoundSamples* sound = assets.sound(s->clip.name);
        t.playCount = s->playCount();
        // Either the source or the sound itself can ask for looping.
        t.loops = s->loop || (sound && sound->loops);
        ++t.starts;
        Mix_HaltChannel(t.channel);
        // Set before the start, so the first samples already have the right level.
        Mix_Volume(t.channel, static_cast<int>(std::lround(std::clamp(s->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        Mix_PlayChannel(t.channel, chunk, t.loops ? -1 : 0);
    }
}

std::optional<AudioMixer::Voice> AudioMixer::voiceOf(const AudioSource& source) const {
    auto it = impl_->tracks.find(&source);
    if (it == impl_->tracks.end() || it->second.source.get() != &source) return std::nullopt;
    const Impl::Track& t = it->second;
    // A volume of -1 makes the mixer report the current one without changing it.
    return Voice{Mix_Playing(t.channel) != 0, Mix_Volume(t.channel, -1), t.starts, t.loops};
}

}  // namespace sr
