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
    struct Clip {
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    struct Track {
        Ref<AudioSource> source;
        int channel = -1;
        unsigned playCount = 0;
        unsigned starts = 0;
        bool loops = false;
    };

    Log* log = nullptr;
    bool open = false;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::map<std::string, Clip, std::less<>> clips;
    std::set<std::string, std::less<>> reported;
    std::map<const AudioSource*, Track> tracks;
    std::vector<bool> channelUsed;

    Mix_Chunk* chunkFor(const std::string& name, const AssetLibrary& assets);
    int freeChannel();
    void silence(Track& t) {
        Mix_HaltChannel(t.channel);
        channelUsed[static_cast<std::size_t>(t.channel)] = false;
    }
    void closeAll();
};

Mix_Chunk* AudioMixer::Impl::chunkFor(const std::string& name, const AssetLibrary& assets) {
    if (auto it = clips.find(name); it != clips.end()) return it->second.chunk;
    const SoundSamples* sound = assets.sound(name);
    Clip clip;
    if (sound && !sound->samples.empty()) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AssetLibrary::kSampleRate, format, static_cast<Uint8>(channels), frequency) >= 0) {
            cvt.len = static_cast<int>(sound->samples.size() * sizeof(float));
            clip.bytes.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
            std::copy_n(reinterpret_cast<const Uint8*>(sound->samples.data()), cvt.len, clip.bytes.begin());
            cvt.buf = clip.bytes.data();
            if (SDL_ConvertAudio(&cvt) == 0) {
                clip.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
                clip.chunk = Mix_QuickLoad_RAW(clip.bytes.data(), static_cast<Uint32>(clip.bytes.size()));
            }
        }
        if (!clip.chunk) log->warn("cannot prepare the sound \"" + name + "\": " + SDL_GetError());
    } else if (reported.insert(name).second) {
        log->warn("no sound named \"" + name + "\" in the assets");
    }
    return clips.emplace(name, std::move(clip)).first->second.chunk;
}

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
    for (auto& [name, clip] : clips)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    clips.clear();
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
    if (Mix_OpenAudio(AssetLibrary::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        log.warn(std::string("no sound: cannot open the audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_QuerySpec(&m.frequency, &m.format, &m.channels);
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
    const std::vector<AudioSource*> active = scene.activeAudioSources();

    // Sources gone, switched off or on an inactive object fall silent first.
    for (auto it = m.tracks.begin(); it != m.tracks.end();) {
        AudioSource* s = it->second.source.get();
        const bool keep = s && s->isPlaying() && std::find(active.begin(), active.end(), s) != active.end();
        if (keep) {
            ++it;
            continue;
        }
        m.silence(it->second);
        if (s && s->isPlaying()) s->finished();
        it = m.tracks.erase(it);
    }

    for (AudioSource* s : active) {
        if (!s->isPlaying()) continue;
        auto it = m.tracks.find(s);
        if (it != m.tracks.end() && it->second.playCount == s->playCount()) {
            Impl::Track& t = it->second;
            if (!t.loops && !Mix_Playing(t.channel)) {
                s->finished();
                m.silence(t);
                m.tracks.erase(it);
                continue;
            }
            Mix_Volume(t.channel, static_cast<int>(std::lround(std::clamp(s->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
            continue;
        }
        Mix_Chunk* chunk = s->clip.empty() ? nullptr : m.chunkFor(s->clip.name, assets);
        if (!chunk) continue;
        if (it == m.tracks.end()) it = m.tracks.emplace(s, Impl::Track{Ref<AudioSource>(s), m.freeChannel()}).first;
        Impl::Track& t = it->second;
        const SoundSamples* sound = assets.sound(s->clip.name);
        t.playCount = s->playCount();
        t.loops = s->loop || (sound && sound->loops);
        ++t.starts;
        Mix_HaltChannel(t.channel);
        Mix_Volume(t.channel, static_cast<int>(std::lround(std::clamp(s->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        Mix_PlayChannel(t.channel, chunk, t.loops ? -1 : 0);
    }
}

std::optional<AudioMixer::Voice> AudioMixer::voiceOf(const AudioSource& source) const {
    auto it = impl_->tracks.find(&source);
    if (it == impl_->tracks.end() || it->second.source.get() != &source) return std::nullopt;
    const Impl::Track& t = it->second;
    return Voice{Mix_Playing(t.channel) != 0, Mix_Volume(t.channel, -1), t.starts, t.loops};
}

}  // namespace sr
