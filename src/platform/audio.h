#pragma once
#include <string>

#include "platform/component.h"

namespace sr {

// A sound by name; the audio layer resolves it to synthesised samples.
struct AudioClip {
    std::string name;
    bool empty() const { return name.empty(); }
};

// Plays one clip at a time. play() restarts the clip; the volume may change while it plays.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    // Plays once when the object is first active in a running scene.
    bool playOnStart = false;

    void play() {
        playing_ = true;
        ++playCount_;
    }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Raised by each play(), so the audio layer can restart a clip that is already playing.
    unsigned playCount() const { return playCount_; }
    // The audio layer reports the end of a clip that does not loop.
    void finished() { playing_ = false; }

private:
    bool playing_ = false;
    unsigned playCount_ = 0;
};

}  // namespace sr
