// Writes every effect and music piece of assets/ alone, as the synthesiser made it, to
// OUT/NAME.wav (looping music twice through, so the join can be heard), and prints a Markdown
// table of each one's length, peak and loudness.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/assets/wav_writer.h"

namespace {

double decibels(double level) { return level > 0 ? 20 * std::log10(level) : -120.0; }

// Peak, RMS over the whole sound, and RMS over its loudest tenth of a second, of both sides.
struct Levels {
    double peak = 0, rms = 0, loudest = 0;
};

Levels levelsOf(const std::vector<std::int16_t>& samples) {
    Levels l;
    std::vector<double> power(samples.size() / 2);
    double sum = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        const double left = samples[2 * i] / 32768.0, right = samples[2 * i + 1] / 32768.0;
        l.peak = std::max({l.peak, std::fabs(left), std::fabs(right)});
        power[i] = (left * left + right * right) / 2;
        sum += power[i];
    }
    l.rms = power.empty() ? 0 : std::sqrt(sum / static_cast<double>(power.size()));
    const std::size_t window = sr::AssetLibrary::kSampleRate / 10;
    double part = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        part += power[i];
        if (i >= window) part -= power[i - window];
        l.loudest = std::max(l.loudest, std::sqrt(std::max(0.0, part) / static_cast<double>(std::min(i + 1, window))));
    }
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sparkrun_sounds OUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    sr::AssetLibrary library;
    try {
        library = sr::AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    } catch (const sr::AssetError& e) {
        std::fprintf(stderr, "sparkrun_sounds: %s\n", e.what());
        return 1;
    }
    std::printf("| sound | kind | length s | peak dBFS | RMS dBFS | loudest 0.1 s RMS dBFS |\n|---|---|---|---|---|---|\n");
    for (const std::string& name : library.soundNames()) {
        const sr::SoundSamples& sound = *library.sound(name);
        const Levels l = levelsOf(sound.samples);
        std::printf("| `%s` | %s | %.2f | %.1f | %.1f | %.1f |\n", name.c_str(),
                    sound.music ? (sound.loops ? "music, loops" : "music") : "effect",
                    static_cast<double>(sound.frames()) / sr::AssetLibrary::kSampleRate, decibels(l.peak),
                    decibels(l.rms), decibels(l.loudest));
        std::vector<std::int16_t> written = sound.samples;
        if (sound.loops) written.insert(written.end(), sound.samples.begin(), sound.samples.end());
        const std::filesystem::path file = out / (name + ".wav");
        if (!sr::writeWav(file, written, sr::SoundSamples::kChannels, sr::AssetLibrary::kSampleRate)) {
            std::fprintf(stderr, "sparkrun_sounds: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
