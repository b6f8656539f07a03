#include "platform/sdl/master_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sr {
namespace {

constexpr int kRate = 44100;

// Interleaved stereo: a 440 Hz sine of `level` in both channels for `seconds`.
std::vector<float> sine(float level, float seconds) {
    std::vector<float> s;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        const float v = level * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / kRate);
        s.insert(s.end(), {v, v});
    }
    return s;
}

float peakOf(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// A quiet mix passes untouched but for the fixed headroom; a sum far past full scale comes out
// below the ceiling, and once it is over the level comes back to where it was.
TEST(MasterStage, LeavesQuietSoundsAloneAndHoldsLoudOnesUnderTheCeiling) {
    std::vector<float> quiet = sine(0.5f, 0.2f);
    const std::vector<float> before = quiet;
    MasterStage stage(kRate);
    stage.process(quiet.data(), quiet.size() / 2, 2);
    for (std::size_t i = 0; i < quiet.size(); ++i) ASSERT_NEAR(quiet[i], before[i] * MasterStage::kGain, 1e-6f) << i;

    std::vector<float> mix = sine(4, 0.5f);
    const std::size_t loud = mix.size();
    const std::vector<float> after = sine(0.5f, 2);
    mix.insert(mix.end(), after.begin(), after.end());
    stage.process(mix.data(), mix.size() / 2, 2);
    EXPECT_LE(peakOf(mix, 0, loud), MasterStage::kCeiling);
    EXPECT_GT(peakOf(mix, loud / 2, loud), MasterStage::kThreshold * 0.95f);
    EXPECT_NEAR(peakOf(mix, mix.size() - 2 * kRate / 10, mix.size()), 0.5f * MasterStage::kGain, 0.01f);
}

}  // namespace
}  // namespace sr
