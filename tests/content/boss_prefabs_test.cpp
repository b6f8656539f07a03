/*
 * Feeds small hand-written levels to checkLevels and compares the problems it reports, word for
 * word. The first half is about bosses: each needs its own season, its own barrier and one arena
 * that names it and lies to its left. The second half is about goal devices, one to a level, with
 * the final one only in level 30. LevelFile wraps a fragment of map objects into a whole level
 * with a goal of its own; the last test needs control over that goal and writes its files itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "content/level_fixture.h"
#include "content/map/level_checker.h"

namespace sr {
namespace {

using test::LevelFile;

// An arena (id 11) with its barrier (id 10) and its boss (id 12) standing at `bossX` units.
std::string arena(const std::string& boss, const std::string& barrierTag, float bossX, int arenaX = 5) {
    const std::string x = std::to_string(static_cast<int>(bossX * 32));
    return R"({"id":10,"type":")" + barrierTag +
           R"(","x":96,"y":160,"width":32,"height":128},)"
           R"({"id":11,"type":"arena","x":)" +
           std::to_string(arenaX * 32) +
           R"(,"y":160,"width":32,"height":128,
              "properties":[{"name":"boss","type":"object","value":12},{"name":"barrier","type":"object","value":10}]},)"
           R"({"id":12,"type":")" +
           boss + R"(","x":)" + x + R"(,"y":288,"point":true})";
}

std::vector<std::string> check(const LevelFile& f) { return checkLevels({f.file()}, gamePrefabs()); }

// The problems, without the file name in front.
std::vector<std::string> problemsOf(const LevelFile& f) {
    std::vector<std::string> out;
    // Each problem starts with the file's path and ": ", and the 2 skips that separator. A problem
    // shorter than the path would make substr throw.
    for (const std::string& p : check(f)) out.push_back(p.substr(f.file().string().size() + 2));
    return out;
}

TEST(BossPrefabs, EachBossWithItsArenaInItsSeasonPasses) {
    EXPECT_EQ(check(LevelFile(10, arena("goblin", "kutuk", 280))), std::vector<std::string>{});
    EXPECT_EQ(check(LevelFile(20, arena("soldier", "diken", 250))), std::vector<std::string>{});
    EXPECT_EQ(check(LevelFile(30, arena("knight", "tas", 320))), std::vector<std::string>{});
    EXPECT_EQ(check(LevelFile(25, arena("knight", "tas", 320))), std::vector<std::string>{}) << "any winter level";
}

// One level with a single thing wrong. `name` becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct BrokenCase {
    const char* name;
    int scene;
    std::string objects;
    std::string problem;
};

class BrokenBossLevel : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBossLevel, IsReportedWithWhatWasExpected) {
    const LevelFile f(GetParam().scene, GetParam().objects);
    const auto problems = problemsOf(f);
    ASSERT_FALSE(problems.empty());
    // One mistake can lead to several reports; only the first is compared, so the order in which
    // the checker reports matters here.
    EXPECT_EQ(problems.front(), GetParam().problem);
}

// Each case starts from an arrangement that passes and changes one thing. The goblin passes at
// 280, for example, but at 270 it stands left of its stop line at 272.24, and an arena at 290 lies
// on the wrong side of a boss at 280.
INSTANTIATE_TEST_SUITE_P(
    Levels, BrokenBossLevel,
    ::testing::Values(
        BrokenCase{"SoldierInSpring", 10, arena("soldier", "diken", 250),
                   "object 11: expected an autumn level (11 to 20) for the soldier's arena"},
        BrokenCase{"GoblinInWinter", 21, arena("goblin", "kutuk", 280),
                   "object 11: expected a spring level (1 to 10) for the goblin's arena"},
        BrokenCase{"WrongBarrier", 10, arena("goblin", "tas", 280),
                   "object 11: expected 'barrier' to name a \"kutuk\" rectangle, the goblin's barrier"},
        BrokenCase{"ArenaWithoutABoss", 10,
                   R"({"id":10,"type":"kutuk","x":96,"y":160,"width":32,"height":128},
                      {"id":11,"type":"arena","x":160,"y":160,"width":32,"height":128,
                       "properties":[{"name":"boss","type":"object","value":902},{"name":"barrier","type":"object","value":10}]})",
                   "object 11: expected 'boss' to name a \"goblin\", \"soldier\" or \"knight\""},
        BrokenCase{
            "BossLeftOfItsStopLine", 10, arena("goblin", "kutuk", 270),
            "object 12: expected the goblin right of its stop line x = 272.24, where its intro stops walking in"},
        BrokenCase{"ArenaRightOfItsBoss", 10, arena("goblin", "kutuk", 280, 290),
                   "object 11: expected the arena trigger left of its boss"},
        BrokenCase{"BossWithoutAnArena", 10, R"({"id":12,"type":"goblin","x":8960,"y":288,"point":true})",
                   "object 12: expected exactly one \"arena\" naming this boss, found 0"}),
    [](const auto& test) { return std::string(test.param.name); });

// Looks for the whole text anywhere in the list, for levels that are expected to have other
// problems as well.
bool has(const std::vector<std::string>& problems, const std::string& problem) {
    return std::find(problems.begin(), problems.end(), problem) != problems.end();
}

// The fixture's level already holds a goal device, so adding one of either kind makes two.
TEST(GoalPrefabs, EveryLevelHoldsExactlyOneGoalDevice) {
    const std::string two = "expected exactly one goal device (\"goal\", or \"finalGoal\" in level 30), found 2";
    EXPECT_TRUE(has(problemsOf(LevelFile(5, R"({"id":20,"type":"goal","x":200,"y":288,"point":true})")), two));
    EXPECT_TRUE(has(problemsOf(LevelFile(25, R"({"id":20,"type":"finalGoal","x":200,"y":288,"point":true})")), two));
}

TEST(GoalPrefabs, TheFinalDeviceBelongsToLevel30Only) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("sparkrun-goals-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto write = [&](int scene, const std::string& type) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before checkLevels reads it.
        const auto file = levelFile(folder, scene);
        std::ofstream(file) << test::mapText(std::string(LevelFile::kGroundAndHacker) + R"(,{"id":900,"type":")" +
                                             type + R"(","x":288,"y":288,"point":true})");
        return file;
    };
    const auto goal30 = write(30, "goal"), final5 = write(5, "finalGoal");
    // Both files go through one call, so the full path in front of each problem tells which level
    // it belongs to. Level 5 is reported twice, once for the season and once for the kind of
    // device.
    const auto problems = checkLevels({goal30, final5}, gamePrefabs());
    EXPECT_TRUE(has(problems, goal30.string() + ": expected the final device \"finalGoal\" in level 30, not \"goal\""));
    EXPECT_TRUE(
        has(problems, final5.string() + ": object 900: expected a winter level (21 to 30) for the final device"));
    EXPECT_TRUE(
        has(problems, final5.string() + ": expected \"finalGoal\" only in level 30; this level needs a \"goal\""));
    // The checks above are EXPECTs, which carry on after a failure, so the folder is removed even
    // when one of them fails.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sr
