#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/assets.h"

namespace sr {

class AudioSource;
class Log;
class Scene;

// Plays the scene's audio sources through SDL_mixer, one mixer channel per playing source.
// sync() runs once a frame after Game::frame and brings the sound in line with the sources:
// a play() (seen as a new playCount) starts the clip from the beginning, stop() or an inactive
// or destroyed object silences it, the volume follows the source while it plays, and a clip
// loops when the source or the clip says so. The end of a clip that does not loop is reported
// to its source. The device takes an effect's samples from the library as they are, without a
// copy; music is synthesised as it plays, a block at a time on the mixing thread, so no piece
// is ever held whole.
// The channels are summed with headroom and pass the master stage (platform/sdl/master_stage.h) on
// their way out, so no sum of sounds clips. An effect is panned towards the side of the view
// its object is on; music brings its own stereo spread.
// Headless runs never open it; sync() on a closed mixer does nothing.
class AudioMixer {
public:
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // False, with the reason in the log, when there is no audio device.
    bool open(Log& log);
    bool isOpen() const;
    void close();

    void sync(Scene& scene, const AssetLibrary& assets);

    // Records what the mixer plays, without a sound card and as fast as it can mix: SDL's disk
    // audio driver runs the mixer, and after each mixed block `advance(seconds)` is called, on
    // the mixing thread, to bring the game up to the end of that block (it calls sync() as the
    // game's own frame does). Once advance returns false, `tailSeconds` more are recorded so
    // the last sounds ring out. Gives the 16-bit interleaved stereo the device would have played
    // at AssetLibrary::kSampleRate, or nothing (the reason in the log) when the mixer cannot open.
    std::optional<std::vector<std::int16_t>> record(Log& log, const std::function<bool(double)>& advance,
                                                    double tailSeconds);

    // What the mixer does for a source, for tests and diagnostics.
    struct Voice {
        bool sounding = false;
        int volume = 0;  // 0..128
        unsigned starts = 0;
        bool loops = false;
    };
    std::optional<Voice> voiceOf(const AudioSource& source) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sr
