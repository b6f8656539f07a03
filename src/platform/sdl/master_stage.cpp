/*
 * Scales interleaved samples in place, lowers each frame by one smoothed gain, then bends what
 * still exceeds the knee. The gain carries over between process() calls, so blocks must come in
 * playing order.
 */
#include "platform/sdl/master_stage.h"

#include <algorithm>
#include <cmath>

namespace sr {

namespace {

constexpr float kAttackSeconds = 0.002f;
constexpr float kReleaseSeconds = 0.25f;
// The soft clipper is linear up to here and bends towards the ceiling above it.
constexpr float kKnee = MasterStage::kThreshold + 0.05f;

float softClip(float x) {
    const float size = std::fabs(x);
    if (size <= kKnee) return x;
    const float room = MasterStage::kCeiling - kKnee;
    // The slope is 1 at the knee, so the curve joins smoothly, and tanh's bound of 1 keeps the
    // size within kCeiling.
    return std::copysign(kKnee + room * std::tanh((size - kKnee) / room), x);
}

}  // namespace

MasterStage::MasterStage(int sampleRate, float gain)
    : inputGain_(gain),
      attack_(1 - std::exp(-1.0f / (kAttackSeconds * static_cast<float>(sampleRate)))),
      release_(1 - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void MasterStage::process(float* samples, std::size_t frames, int channels) {
    const auto width = static_cast<std::size_t>(channels);
    for (float* frame = samples; frame != samples + frames * width; frame += width) {
        float peak = 0;
        for (std::size_t c = 0; c < width; ++c) {
            frame[c] *= inputGain_;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        // A peak of 1.4 wants a gain of 0.5; silence skips the division.
        const float wanted = peak > kThreshold ? kThreshold / peak : 1.0f;
        // Closes about 63% of the gap within the attack or release time.
        gain_ += (wanted - gain_) * (wanted < gain_ ? attack_ : release_);
        for (std::size_t c = 0; c < width; ++c) frame[c] = softClip(frame[c] * gain_);
    }
}

}  // namespace sr
