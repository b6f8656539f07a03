/*
 * Measures peak and RMS in one pass over the frames, keeping each frame's power, then slides a
 * window of a tenth of a second over those powers to find the loudest stretch.
 */
#include "platform/assets/sound_levels.h"

#include <algorithm>
#include <cmath>

namespace sr {

SoundLevels levelsOf(const std::vector<std::int16_t>& stereo, int sampleRate) {
    SoundLevels l;
    std::vector<double> power(stereo.size() / 2);
    double sum = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        const double left = stereo[2 * i] / 32768.0, right = stereo[2 * i + 1] / 32768.0;
        l.peak = std::max({l.peak, std::fabs(left), std::fabs(right)});
        power[i] = (left * left + right * right) / 2;
        sum += power[i];
    }
    l.rms = power.empty() ? 0 : std::sqrt(sum / static_cast<double>(power.size()));
    const auto window = static_cast<std::size_t>(sampleRate / 10);
    double part = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        part += power[i];
        if (i >= window) part -= power[i - window];
        // Until the window is full, the mean is over the frames so far. Rounding in the running
        // sum can leave it just below zero, which the square root must not see.
        l.loudest = std::max(l.loudest, std::sqrt(std::max(0.0, part) / static_cast<double>(std::min(i + 1, window))));
    }
    return l;
}

double decibels(double level) { return level > 0 ? 20 * std::log10(level) : -120.0; }

}  // namespace sr
