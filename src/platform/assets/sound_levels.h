#pragma once
#include <cstdint>
#include <vector>

namespace sr {

// How loud a sound is, over both sides of 16-bit stereo, each as a level of full scale: its peak,
// its RMS over the whole length, and its RMS over its loudest tenth of a second (the measure
// its group's loudness range is given in; docs/sound.md).
struct SoundLevels {
    double peak = 0;
    double rms = 0;
    double loudest = 0;
};

SoundLevels levelsOf(const std::vector<std::int16_t>& stereo, int sampleRate);

// A level of full scale in dBFS; silence is -120.
double decibels(double level);

}  // namespace sr
