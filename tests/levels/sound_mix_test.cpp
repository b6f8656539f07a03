#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "harness/run_game.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

// The samples of a 16-bit PCM WAV as written by --mix (a 44-byte header), with its layout.
struct Wav {
    int channels = 0, rate = 0;
    std::vector<std::int16_t> samples;
};

Wav readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    Wav w;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data") != 0) return w;
    auto word = [&](std::size_t at, int size) {
        std::uint32_t v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        return v;
    };
    w.channels = static_cast<int>(word(22, 2));
    w.rate = static_cast<int>(word(24, 4));
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        w.samples.push_back(static_cast<std::int16_t>(word(at, 2)));
    return w;
}

class SoundMix : public ::testing::TestWithParam<int> {};

// The whole mix of a playthrough, as the game's mixer makes it: a spring level with saws and
// four explosions, a police chase, and the soldier's fight with its shots and music. Nothing
// reaches full scale, and the loudest moment stays below -1 dBFS.
TEST_P(SoundMix, PlaythroughNeverClips) {
    const int level = GetParam();
    const fs::path scratch =
        fs::path(::testing::TempDir()) / ("mix-" + std::to_string(level) + "-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    char replay[16];
    std::snprintf(replay, sizeof replay, "%02d.replay", level);
    const test::GameRun run = test::runGame("--prefs " + (scratch / "prefs").string() + " --replay " +
                                            (fs::path(SPARKRUN_SOURCE_DIR) / "assets" / "replays" / replay).string() +
                                            " --mix " + (scratch / "mix.wav").string());
    const Wav mix = readWav(scratch / "mix.wav");
    fs::remove_all(scratch);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::smatch frames;
    ASSERT_TRUE(std::regex_search(run.output, frames, std::regex(R"(outcome completed frames (\d+))"))) << run.output;
    ASSERT_EQ(mix.channels, 2);
    ASSERT_EQ(mix.rate, 44100);
    // The mix covers the whole run at its 62 frames a second, and the tail after it.
    EXPECT_NEAR(static_cast<double>(mix.samples.size()) / 2 / 44100, std::stod(frames[1]) / 62 + 1.5, 0.05);
    int peak = 0;
    for (std::int16_t s : mix.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    const double ceiling = 32768 * std::pow(10.0, -1.0 / 20);
    EXPECT_LT(peak, ceiling);
    EXPECT_GT(peak, ceiling / 4) << "the mix is nearly silent";
}

INSTANTIATE_TEST_SUITE_P(SpringChaseAndBoss, SoundMix, ::testing::Values(5, 13, 20));

}  // namespace
}  // namespace sr
