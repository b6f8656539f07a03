#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/season.h"
#include "harness/run_game.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

const fs::path kReplays = fs::path(SPARKRUN_SOURCE_DIR) / "assets" / "replays";

// Every shipped playthrough, NN.replay for level NN.
std::vector<int> shippedLevels() {
    std::vector<int> levels;
    if (fs::exists(kReplays))
        for (const auto& entry : fs::directory_iterator(kReplays)) {
            const std::string name = entry.path().filename().string();
            if (std::regex_match(name, std::regex(R"(\d\d\.replay)"))) levels.push_back(std::stoi(name));
        }
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::string replayFile(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.replay", level);
    return (kReplays / name).string();
}

// What a headless run of a playthrough left: its summary and the saved store.
struct Playthrough {
    test::GameRun run;
    std::string outcome;
    int scene = -1, gold = -1, stars = -1;
    std::map<std::string, int> saved;
};

Playthrough play(int level) {
    const fs::path prefs =
        fs::path(::testing::TempDir()) / ("playthrough-" + std::to_string(level) + "-" + std::to_string(::getpid()));
    fs::remove_all(prefs);
    Playthrough p;
    p.run = test::runGame("--headless --prefs " + prefs.string() + " --replay " + replayFile(level));
    std::smatch m;
    if (std::regex_search(p.run.output, m,
                          std::regex(R"(summary: scene (\d+) outcome (\w+) frames \d+ gold (-?\d+) stars (\d+))"))) {
        p.scene = std::stoi(m[1]);
        p.outcome = m[2];
        p.gold = std::stoi(m[3]);
        p.stars = std::stoi(m[4]);
    }
    std::ifstream in(prefs / "prefs.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        int value = 0;
        if (line.empty() || line[0] == '#' || !(words >> key >> value)) continue;
        p.saved[key] = value;
    }
    fs::remove_all(prefs);
    return p;
}

class Playthroughs : public ::testing::TestWithParam<int> {};

// From a fresh store the playthrough completes its level without diverging, and the store
// holds what completion saves: the next level unlocked, the stars, the gold at the goal.
TEST_P(Playthroughs, CompleteTheirLevelFromAFreshStore) {
    const int level = GetParam();
    if (!fs::exists(replayFile(level))) GTEST_SKIP() << "no playthrough for level " << level << " yet";
    const Playthrough p = play(level);
    ASSERT_EQ(p.run.exitCode, 0) << p.run.output;
    ASSERT_EQ(p.outcome, "completed") << p.run.output;
    EXPECT_EQ(p.scene, level);
    // The final device raises the count past the last level too: 31 after level 30.
    EXPECT_EQ(p.saved.at("levelsayisi"), level + 1);
    EXPECT_EQ(p.saved.at("yildiz" + std::to_string(level)), std::min(p.stars, 3));
    EXPECT_EQ(p.saved.at("altin"), p.gold);
    if (level == 30) {
        EXPECT_EQ(p.saved.at("bitti"), 1);
    }
}

// Every scene of the list, so that a playthrough added later runs without a rebuild.
INSTANTIATE_TEST_SUITE_P(Levels, Playthroughs, ::testing::Range(1, 31),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

// Every level of the scene list that has a file has its playthrough, and every season with
// playthroughs has one that earns all three stars.
TEST(Playthroughs, EveryLevelFileHasOneAndEverySeasonEarnsThreeStarsOnce) {
    const std::vector<int> levels = shippedLevels();
    for (int level = 1; level <= 30; ++level) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d.tmj", level);
        if (fs::exists(fs::path(SPARKRUN_SOURCE_DIR) / "assets" / "levels" / name)) {
            EXPECT_NE(std::find(levels.begin(), levels.end(), level), levels.end()) << "no playthrough for " << name;
        }
    }
    std::map<Season, std::vector<int>> seasons;
    for (int level : levels) seasons[seasonOf(level)].push_back(level);
    for (const auto& [season, members] : seasons) {
        bool three = false;
        for (int level : members)
            if (!three) three = play(level).stars >= 3;
        EXPECT_TRUE(three) << seasonName(season) << ": no playthrough earns three stars";
    }
}

}  // namespace
}  // namespace sr
