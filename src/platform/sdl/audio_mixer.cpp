#include "platform/sdl/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/music_stream.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/sdl/master_stage.h"
#include "platform/ui.h"

namespace sr {

namespace {

constexpr int kFirstChannels = 32;
// The channels are summed in 16 bits at this share of their level, so that a sum of up to
// twice full scale reaches the master stage whole; the master stage makes the level up.
constexpr float kChannelHeadroom = 0.5f;
// An effect this far from the view's centre (in world units, about half the view's width) is
// heard from its side; the far speaker keeps 1 - kPanWidth of it.
constexpr float kHearingHalfWidth = 16;
constexpr float kPanWidth = 0.6f;

// How far an effect's object is to the right of the view's centre, -kPanWidth..kPanWidth;
// 0 without a camera and for the interface, which is not in the world.
float panOf(const AudioSource& source, const Object* camera) {
    const Object& o = source.object();
    if (!camera || o.get<UiRect>() || (o.parent() && o.parent()->get<UiRect>())) return 0;
    const float side = (o.position().x - camera->position().x) / kHearingHalfWidth;
    return std::clamp(side, -1.0f, 1.0f) * kPanWidth;
}

// Pans a channel, -1 (left) to 1 (right): the far speaker is turned down, the near one kept.
void place(int channel, float pan) {
    const auto gain = [](float g) { return static_cast<Uint8>(std::lround(255 * std::min(1.0f, g))); };
    Mix_SetPanning(channel, gain(1 - pan), gain(1 + pan));
}

// A channel let go while it still sounds fades out over this many samples instead of stopping
// dead, which clicks.
constexpr std::size_t kFadeFrames = AssetLibrary::kSampleRate / 200;

struct Fade {
    std::atomic<std::size_t> left{kFadeFrames};
};

void SDLCALL fadeOut(int, void* stream, int len, void* data) {
    Fade& fade = *static_cast<Fade*>(data);
    auto* samples = static_cast<Sint16*>(stream);
    const std::size_t frames = static_cast<std::size_t>(len) / (sizeof(Sint16) * SoundSamples::kChannels);
    std::size_t left = fade.left;
    for (std::size_t i = 0; i < frames; ++i) {
        const float gain = static_cast<float>(left) / kFadeFrames;
        for (std::size_t c = 0; c < SoundSamples::kChannels; ++c) {
            Sint16& sample = samples[SoundSamples::kChannels * i + c];
            sample = static_cast<Sint16>(std::lround(sample * gain));
        }
        if (left > 0) --left;
    }
    fade.left = left;
}

// Music plays on a channel as this silence, looped, which the stream writes over block by block.
constexpr std::size_t kSilenceFrames = 1024;

void SDLCALL playStream(int, void* stream, int len, void* data) {
    static_cast<MusicStream*>(data)->render(static_cast<Sint16*>(stream),
                                            static_cast<std::size_t>(len) / (sizeof(Sint16) * SoundSamples::kChannels));
}

// An environment setting for SDL, put back as it was by restore() or at the end of the scope.
class ScopedSetting {
public:
    ScopedSetting(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedSetting() { restore(); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;
    void restore() {
        if (done_) return;
        done_ = true;
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
    bool done_ = false;
};

}  // namespace

// What record() collects; its methods run on the mixing thread, except waitUntilDone().
struct MixRecording {
    std::function<bool(double)> advance;
    std::size_t tailFrames = 0;
    std::vector<std::int16_t> samples;
    bool runOver = false;
    bool done = false;
    std::mutex mutex;
    std::condition_variable finished;

    void take(const std::int16_t* stereo, std::size_t frames) {
        if (done) return;
        samples.insert(samples.end(), stereo, stereo + 2 * frames);
        if (!runOver) {
            runOver = !advance(static_cast<double>(samples.size() / 2) / AssetLibrary::kSampleRate);
            return;
        }
        tailFrames -= std::min(tailFrames, frames);
        if (tailFrames > 0) return;
        std::lock_guard lock(mutex);
        done = true;
        finished.notify_all();
    }
    void waitUntilDone() {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return done; });
    }
};

struct AudioMixer::Impl {
    struct Track {
        Ref<AudioSource> source;
        int channel = -1;
        unsigned playCount = 0;
        unsigned starts = 0;
        bool loops = false;
        bool music = false;
    };

    Log* log = nullptr;
    bool open = false;
    // Chunks point into this library's samples.
    const AssetLibrary* library = nullptr;
    std::map<std::string, Mix_Chunk*, std::less<>> clips;
    std::vector<std::int16_t> silence = std::vector<std::int16_t>(kSilenceFrames * SoundSamples::kChannels);
    Mix_Chunk* silent = nullptr;
    // The music playing on a channel, until the channel is released.
    std::map<int, std::unique_ptr<MusicStream>> streams;
    std::set<std::string, std::less<>> reported;
    std::map<const AudioSource*, Track> tracks;
    std::vector<bool> channelUsed;
    // Channels fading out, kept from reuse until they are silent.
    std::map<int, Fade> fading;
    MasterStage master{AssetLibrary::kSampleRate, MasterStage::kGain / kChannelHeadroom};
    std::vector<float> block;
    MixRecording* recording = nullptr;

    static void SDLCALL postMix(void* data, Uint8* stream, int len);
    Mix_Chunk* chunkFor(const std::string& name, const AssetLibrary& assets);
    void use(const AssetLibrary& assets);
    void freeClips();
    int freeChannel();
    void release(int channel) {
        Mix_HaltChannel(channel);
        streams.erase(channel);
        channelUsed[static_cast<std::size_t>(channel)] = false;
    }
    // Whether a track's sound has played to its end.
    bool over(const Track& t) const {
        if (!Mix_Playing(t.channel)) return true;
        const auto it = streams.find(t.channel);
        return it != streams.end() && it->second->ended();
    }
    // Silences a channel: at once when it has stopped, after a short fade when it still sounds.
    void letGo(int channel) {
        if (!Mix_Playing(channel)) return release(channel);
        Fade& fade = fading[channel];
        fade.left = kFadeFrames;
        Mix_RegisterEffect(channel, fadeOut, nullptr, &fade);
    }
    void releaseFaded() {
        for (auto it = fading.begin(); it != fading.end();) {
            if (it->second.left > 0 && Mix_Playing(it->first)) {
                ++it;
                continue;
            }
            release(it->first);
            it = fading.erase(it);
        }
    }
    void closeAll();
};

void AudioMixer::Impl::postMix(void* data, Uint8* stream, int len) {
    Impl& m = *static_cast<Impl*>(data);
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const auto count = static_cast<std::size_t>(len) / sizeof(Sint16);
    m.block.resize(count);
    for (std::size_t i = 0; i < count; ++i) m.block[i] = samples[i] / 32768.0f;
    m.master.process(m.block.data(), count / SoundSamples::kChannels, SoundSamples::kChannels);
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<Sint16>(std::lround(m.block[i] * 32767));
    if (m.recording) m.recording->take(samples, count / SoundSamples::kChannels);
}

Mix_Chunk* AudioMixer::Impl::chunkFor(const std::string& name, const AssetLibrary& assets) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    if (!assets.hasSound(name)) {
        if (reported.insert(name).second) log->warn("no sound named \"" + name + "\" in the assets");
        return nullptr;
    }
    if (!assets.soundReady(name)) return nullptr;
    const SoundSamples& sound = *assets.sound(name);
    Mix_Chunk* chunk = nullptr;
    // The samples are in the device's format already: the chunk plays them where they lie.
    if (!sound.samples.empty()) {
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(sound.samples.data()));
        chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t)));
        if (!chunk) log->warn("cannot prepare the sound \"" + name + "\": " + Mix_GetError());
    }
    return clips.emplace(name, chunk).first->second;
}

void AudioMixer::Impl::use(const AssetLibrary& assets) {
    if (library == &assets) return;
    Mix_HaltChannel(-1);
    streams.clear();
    tracks.clear();
    fading.clear();
    std::fill(channelUsed.begin(), channelUsed.end(), false);
    freeClips();
    library = &assets;
}

void AudioMixer::Impl::freeClips() {
    for (auto& [name, chunk] : clips)
        if (chunk) Mix_FreeChunk(chunk);
    clips.clear();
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
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    streams.clear();
    tracks.clear();
    fading.clear();
    freeClips();
    Mix_FreeChunk(silent);
    silent = nullptr;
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
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m.silent = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(m.silence.data()),
                                 static_cast<Uint32>(m.silence.size() * sizeof(std::int16_t)));
    m.channelUsed.assign(kFirstChannels, false);
    Mix_AllocateChannels(kFirstChannels);
    Mix_MasterVolume(static_cast<int>(kChannelHeadroom * MIX_MAX_VOLUME));
    m.master = MasterStage(AssetLibrary::kSampleRate, MasterStage::kGain / kChannelHeadroom);
    m.open = true;
    Mix_SetPostMix(Impl::postMix, &m);
    return true;
}

bool AudioMixer::isOpen() const { return impl_->open; }

void AudioMixer::close() { impl_->closeAll(); }

void AudioMixer::sync(Scene& scene, const AssetLibrary& assets) {
    Impl& m = *impl_;
    if (!m.open) return;
    m.use(assets);
    m.releaseFaded();
    const std::vector<AudioSource*> active = scene.activeAudioSources();
    const Object* camera = scene.findWithTag("MainCamera");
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
        m.letGo(it->second.channel);
        if (s && s->isPlaying()) s->finished();
        it = m.tracks.erase(it);
    }

    for (AudioSource* s : active) {
        if (!s->isPlaying()) continue;
        auto it = m.tracks.find(s);
        if (it != m.tracks.end() && it->second.playCount == s->playCount()) {
            Impl::Track& t = it->second;
            if (!t.loops && m.over(t)) {
                s->finished();
                m.release(t.channel);
                m.tracks.erase(it);
                continue;
            }
            Mix_Volume(t.channel, static_cast<int>(std::lround(std::clamp(s->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
            if (!t.music) place(t.channel, panOf(*s, camera));
            continue;
        }
        std::unique_ptr<MusicStream> stream = s->clip.empty() ? nullptr : assets.musicStream(s->clip.name, s->loop);
        Mix_Chunk* chunk = stream ? m.silent : s->clip.empty() ? nullptr : m.chunkFor(s->clip.name, assets);
        if (!chunk) continue;
        if (it == m.tracks.end()) it = m.tracks.emplace(s, Impl::Track{Ref<AudioSource>(s), m.freeChannel()}).first;
        Impl::Track& t = it->second;
        t.playCount = s->playCount();
        t.loops = stream ? stream->repeats() : s->loop || assets.sound(s->clip.name)->loops;
        t.music = stream != nullptr;
        ++t.starts;
        // A restart lets the sound that still plays fade on its own channel.
        if (Mix_Playing(t.channel)) {
            m.letGo(t.channel);
            t.channel = m.freeChannel();
        }
        Mix_Volume(t.channel, static_cast<int>(std::lround(std::clamp(s->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        if (stream) {
            Mix_RegisterEffect(t.channel, playStream, nullptr, stream.get());
            m.streams[t.channel] = std::move(stream);
        }
        Mix_PlayChannel(t.channel, chunk, t.loops || t.music ? -1 : 0);
        if (!t.music) place(t.channel, panOf(*s, camera));
    }
}

std::optional<std::vector<std::int16_t>> AudioMixer::record(Log& log, const std::function<bool(double)>& advance,
                                                            double tailSeconds) {
    close();
    MixRecording recording;
    recording.advance = advance;
    recording.tailFrames = static_cast<std::size_t>(tailSeconds * AssetLibrary::kSampleRate);
    impl_->recording = &recording;
    bool opened;
    {
        // The disk driver writes what it plays to a file, and with no delay it does not wait for
        // the time a block takes to play; the recording is taken from the master stage instead.
        // The settings hold only while the mixer opens, so a later open() finds the sound card.
        ScopedSetting driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", "/dev/null"),
            delay("SDL_DISKAUDIODELAY", "0");
        // It warns loudly that it is not a sound card, which is the point here.
        const SDL_LogPriority audioLog = SDL_LogGetPriority(SDL_LOG_CATEGORY_AUDIO);
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, static_cast<SDL_LogPriority>(SDL_NUM_LOG_PRIORITIES));
        opened = open(log);
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, audioLog);
    }
    if (opened) recording.waitUntilDone();
    close();
    impl_->recording = nullptr;
    if (!opened) return std::nullopt;
    return std::move(recording.samples);
}

std::optional<AudioMixer::Voice> AudioMixer::voiceOf(const AudioSource& source) const {
    auto it = impl_->tracks.find(&source);
    if (it == impl_->tracks.end() || it->second.source.get() != &source) return std::nullopt;
    const Impl::Track& t = it->second;
    return Voice{Mix_Playing(t.channel) != 0, Mix_Volume(t.channel, -1), t.starts, t.loops};
}

}  // namespace sr
