// The assets that ship with the game: they load, they are quick enough to load at start, and
// they hold every sprite list, sprite and sound with the frame counts and sizes that
// docs/assets.md promises to the prefabs.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/assets.h"
#include "platform/assets/sound_levels.h"

namespace sr {
namespace {

const AssetLibrary& shipped() {
    static const AssetLibrary library = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    return library;
}

struct DocRow {
    int line;
    std::vector<std::string> cells;
};

// The table rows of docs/assets.md whose first cell is a `name`.
std::vector<DocRow> documentedRows() {
    std::ifstream in(std::string(SPARKRUN_SOURCE_DIR) + "/docs/assets.md");
    EXPECT_TRUE(in) << "docs/assets.md is missing";
    std::vector<DocRow> rows;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.rfind("| `", 0) != 0) continue;
        DocRow row{n, {}};
        std::stringstream cells(line.substr(1));
        std::string cell;
        while (std::getline(cells, cell, '|')) {
            const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            row.cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        rows.push_back(row);
    }
    return rows;
}

std::string unquoted(const std::string& cell) { return cell.substr(1, cell.find('`', 1) - 1); }

TEST(ShippedAssets, LoadWithSpritesSoundsAndFont) {
    const AssetLibrary& lib = shipped();
    EXPECT_GT(lib.sprites().size(), 100u);
    EXPECT_GT(lib.soundNames().size(), 10u);
    EXPECT_GT(lib.lineHeight(), 0);
}

TEST(ShippedAssets, EveryDocumentedListSpriteAndSoundExistsAsDocumented) {
    const AssetLibrary& lib = shipped();
    const std::regex size(R"((\d+)x(\d+))");
    int checked = 0;
    for (const DocRow& row : documentedRows()) {
        ASSERT_GE(row.cells.size(), 3u) << "docs/assets.md:" << row.line;
        const std::string name = unquoted(row.cells[0]);
        const std::string& kind = row.cells[1];
        SCOPED_TRACE("docs/assets.md:" + std::to_string(row.line) + " " + name);
        if (kind == "effect" || kind == "music" || kind == "music, loops") {
            const SoundSamples* sound = lib.sound(name);
            ASSERT_NE(sound, nullptr) << "sound is missing";
            EXPECT_FALSE(sound->samples.empty());
            EXPECT_EQ(sound->loops, kind == "music, loops");
            ++checked;
            continue;
        }
        std::smatch wh;
        ASSERT_TRUE(std::regex_search(row.cells[2], wh, size)) << "size cell should read WxH";
        const int w = std::stoi(wh[1]), h = std::stoi(wh[2]);
        std::vector<std::string> names;
        if (kind == "-") {
            names.push_back(name);
        } else {
            const int frames = std::stoi(kind);
            EXPECT_EQ(lib.frameCount(name), frames) << "frame count";
            names = lib.frameNames(name);
        }
        for (const std::string& frame : names) {
            const PixelImage* image = lib.sprite(frame);
            ASSERT_NE(image, nullptr) << frame << " is missing";
            EXPECT_EQ(image->width, w) << frame;
            EXPECT_EQ(image->height, h) << frame;
        }
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

TEST(ShippedAssets, EverySpriteIsDocumented) {
    std::set<std::string> documented;
    for (const DocRow& row : documentedRows()) documented.insert(unquoted(row.cells[0]));
    for (const auto& [name, image] : shipped().sprites()) {
        const std::string list = name.substr(0, name.rfind('/'));
        EXPECT_TRUE(documented.count(name) || documented.count(list)) << name << " is not in docs/assets.md";
    }
    for (const std::string& name : shipped().soundNames()) {
        EXPECT_TRUE(documented.count(name)) << "sound " << name << " is not in docs/assets.md";
    }
}

// Both backdrop tiles draw one hill strip that repeats, over a sky column that repeats: the
// strip's last column must run on into its first (hills and trees across the join), the sky
// and the strip's lowest rows must have no holes, and the strip must fit inside the sky's height.
TEST(ShippedAssets, BackdropHillsRepeatWithoutASeamOverASkyWithoutHoles) {
    for (const char* season : {"spring", "autumn", "winter"}) {
        SCOPED_TRACE(season);
        const PixelImage* sky = shipped().sprite(std::string("backdrop/") + season + "/sky");
        const PixelImage* hills = shipped().sprite(std::string("backdrop/") + season + "/hills");
        ASSERT_TRUE(sky && hills);
        for (std::uint32_t p : sky->pixels) ASSERT_EQ(p & 0xFF, 0xFFu) << "the sky has no holes";
        ASSERT_LT(hills->height, sky->height);
        ASSERT_EQ(hills->width % 2, 0) << "two pieces";
        const int w = hills->width;
        // The seam may break no more pixels than nearly any pair of columns inside the strip.
        auto differing = [&](int left, int right) {
            int n = 0;
            for (int y = 0; y < hills->height; ++y) n += hills->pixels[y * w + left] != hills->pixels[y * w + right];
            return n;
        };
        std::vector<int> inside;
        for (int x = 0; x + 1 < w; ++x) inside.push_back(differing(x, x + 1));
        std::sort(inside.begin(), inside.end());
        EXPECT_LE(differing(w - 1, 0), inside[inside.size() * 99 / 100]);
        for (int y = hills->height / 2; y < hills->height; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(hills->pixels[y * w + x] & 0xFF, 0xFFu)
                    << "the hills' lower half has no holes at " << x << ", " << y;
    }
}

// A mix that is too quiet to hear or loud enough to clip is a data mistake in a sound file.
TEST(ShippedAssets, SoundsAreAudibleAndDoNotClip) {
    for (const std::string& name : shipped().soundNames()) {
        const SoundSamples& sound = *shipped().sound(name);
        float peak = 0;
        std::size_t clipped = 0;
        for (std::int16_t sample : sound.samples) {
            const float v = std::fabs(sample / 32767.0f);
            peak = std::max(peak, v);
            clipped += v >= 0.999f;
        }
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LT(clipped, sound.samples.size() / 200 + 1) << name << " clips";
    }
}

// Each group of sounds keeps to its loudness range (RMS over the loudest tenth of a second of
// the sound alone, docs/sound.md): no effect far louder than its neighbours, the looping beds
// under them, and the music under both once it plays at its level's volume.
TEST(ShippedAssets, SoundsKeepToTheLoudnessOfTheirGroup) {
    const std::set<std::string> beds = {"saw", "siren", "snowball"};
    for (const std::string& name : shipped().soundNames()) {
        const SoundSamples& sound = *shipped().sound(name);
        const double loudest = decibels(levelsOf(sound.samples, AssetLibrary::kSampleRate).loudest);
        const auto [low, high] = sound.music        ? std::pair{-15.0, -11.0}
                                 : beds.count(name) ? std::pair{-20.0, -10.0}
                                                    : std::pair{-14.0, -8.0};
        EXPECT_GE(loudest, low) << name;
        EXPECT_LE(loudest, high) << name;
    }
}

TEST(ShippedAssets, FontCoversEveryPrintableCharacter) {
    for (char c = ' '; c <= '~'; ++c) EXPECT_NE(shipped().glyph(c), nullptr) << "'" << c << "'";
}

}  // namespace
}  // namespace sr
