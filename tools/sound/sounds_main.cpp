// Writes every effect and music piece of assets/ alone, as the synthesiser made it, to
// OUT/NAME.wav (looping music twice through, so the join can be heard), and prints a Markdown
// table of each one's length, peak and loudness.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/assets/sound_levels.h"
#include "platform/assets/wav_writer.h"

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
    std::printf(
        "| sound | kind | length s | peak dBFS | RMS dBFS | loudest 0.1 s RMS dBFS |\n|---|---|---|---|---|---|\n");
    for (const std::string& name : library.soundNames()) {
        const sr::SoundSamples& sound = *library.sound(name);
        const sr::SoundLevels l = sr::levelsOf(sound.samples, sr::AssetLibrary::kSampleRate);
        std::printf("| `%s` | %s | %.2f | %.1f | %.1f | %.1f |\n", name.c_str(),
                    sound.music ? (sound.loops ? "music, loops" : "music") : "effect",
                    static_cast<double>(sound.frames()) / sr::AssetLibrary::kSampleRate, sr::decibels(l.peak),
                    sr::decibels(l.rms), sr::decibels(l.loudest));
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
