#pragma once
#include <memory>
#include <optional>

#include "platform/assets.h"

namespace sr {

class AudioSource;
class Log;
class Scene;

// Plays the scene's audio sources through SDL_mixer, one mixer channel per playing source.
// sync() runs once a frame after Game::frame and brings the sound in line with the sources:
// a play() (seen as a new playCount) starts the clip from the beginning, stop() or an inactive
// or destroyed object silences it, the volume follows the source while it plays, and a clip
// loops when the source or the clip says so. The end of a clip that does not loop is reported
// to its source. The device takes the library's samples as they are, without a copy; a music
// piece still being synthesised starts once it is ready, a frame or a few later.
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
