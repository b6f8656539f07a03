#pragma once
#include <cstddef>

namespace sr {

// The last stage before the sound card: a gain, a limiter that rides the level down when the
// sum of many sounds gets loud (fast attack, slow release, so it does not pump), and a soft
// clipper that rounds off whatever still overshoots. Its output never goes past kCeiling.
class MasterStage {
public:
    static constexpr float kGain = 1.0f;       // the level of the whole mix
    static constexpr float kThreshold = 0.7f;  // the limiter holds peaks near this level (-3 dBFS)
    static constexpr float kCeiling = 0.84f;   // the soft clipper's bound (-1.5 dBFS)

    // `gain` is applied before the limiter: kGain, over the share of their level the channels
    // were summed at.
    MasterStage(int sampleRate, float gain = kGain);

    // Interleaved samples of `channels` channels, in place; the level is ridden for all of
    // them together, so the image does not shift.
    void process(float* samples, std::size_t frames, int channels);

private:
    float inputGain_;
    float attack_;
    float release_;
    float gain_ = 1;
};

}  // namespace sr
