/*
 * Checks the soak run, in which a seeded monkey presses the game's buttons for a long time. The
 * first tests drive the monkey themselves on the sandbox level, record each press and release
 * through the game's button observer, and compare or collect the records. The later ones call
 * runSoak and read its return value and printed text, or start the game with bad flags. Across
 * them a result of 0 is a clean run, 1 a fault and 2 a usage error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "harness/run_game.h"
#include "harness/test_game.h"
#include "runs/run_report.h"
#include "runs/soak_monkey.h"
#include "runs/soak_run.h"

namespace sr {
namespace {

const std::filesystem::path kSandbox = defaultLevelFolder() / "00-sandbox.tmj";

// Equality compares all three fields, so two runs match only if the same button changed the same
// way on the same frame.
struct Pressed {
    std::uint64_t frame;
    std::string button;
    bool press;
    bool operator==(const Pressed&) const = default;
};

// The sandbox with a monkey at the controls; every press and release the game saw.
struct MonkeyRun {
    std::vector<Pressed> presses;
    ReplayProbe end;
    SoakMonkey::Counts counts;
};

// Plays the given number of frames and returns what was pressed and how the run ended. The level
// scenes are declared before the game that uses them, so they are destroyed after it.
MonkeyRun playSandbox(std::uint64_t seed, int frames) {
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(sceneIndexForFile(kSandbox), gameScenes(levels, kSandbox));
    MonkeyRun run;
    // Set before the first frame, so the record starts with the monkey's first input.
    t.game.buttonObserver = [&](const std::string& button, bool press) {
        run.presses.push_back({t.game.frameCount(), button, press});
    };
    SoakMonkey monkey(seed);
    for (int i = 0; i < frames; ++i) {
        // The monkey acts before the frame it is meant for; the other order would move its input
        // one frame later.
        monkey.beforeFrame(t.game, test::TestGame::kFrame);
        t.game.frame(test::TestGame::kFrame);
    }
    // Read after the last frame, while the game still exists.
    run.end = reportOf(t.game).probe;
    run.counts = monkey.counts();
    return run;
}

TEST(SoakMonkey, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
    const MonkeyRun a = playSandbox(7, 3000);
    const MonkeyRun b = playSandbox(7, 3000);
    const MonkeyRun c = playSandbox(8, 3000);
    // Without this, two runs that pressed nothing would count as equal and the test would prove
    // little.
    ASSERT_GT(a.presses.size(), 20u);
    EXPECT_EQ(a.presses, b.presses);
    EXPECT_EQ(a.end.x, b.end.x);
    EXPECT_EQ(a.end.y, b.end.y);
    EXPECT_NE(a.presses, c.presses);
}

// Over a few runs it runs, jumps, shocks, pauses and resumes, taps the panels' buttons and
// loses focus.
TEST(SoakMonkey, ReachesEveryKindOfInput) {
    std::set<std::string> names;
    SoakMonkey::Counts counts;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        // Names and counts are gathered over four seeds, so no single run has to reach every kind
        // of input.
        const MonkeyRun run = playSandbox(seed, 60 * 62);
        for (const auto& p : run.presses) names.insert(p.button);
        counts.taps += run.counts.taps;
        counts.focusLosses += run.counts.focusLosses;
    }
    for (const char* name : {"left", "right", "jump", "shock", "pause", "resume"})
        EXPECT_TRUE(names.contains(name)) << name;
    const std::set<std::string> controls{"left", "right", "jump", "shock", "pause", "resume"};
    // A name outside the six controls must belong to some other button, such as one on a panel.
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) { return !controls.contains(n); }));
    EXPECT_GT(counts.taps, 0u);
    EXPECT_GT(counts.focusLosses, 0u);
}

TEST(SoakRun, ACleanRunEndsWithItsCounts) {
    Log log;
    std::ostringstream out;
    EXPECT_EQ(runSoak({120, 5, defaultLevelFolder()}, log, out), 0) << out.str();
    // The frame count is exact, so a change to the run's length or frame time shows up here.
    EXPECT_NE(out.str().find("soak: clean: 7441 frames"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("of seed 5"), std::string::npos) << out.str();
}

// A level file that does not build stops the run with the seed and frame to see it again.
TEST(SoakRun, AFaultNamesTheSeedAndFrame) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "soak-broken-level";
    // Clears what an earlier run may have left, so the folder holds only the broken level.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // runSoak reads it. It is valid JSON but has nothing of a level in it.
    std::ofstream(folder / "01.tmj") << "{ \"not\": \"a level\" }";
    Log log;
    std::ostringstream out;
    EXPECT_EQ(runSoak({600, 2, folder}, log, out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("soak: FAILED at frame "), std::string::npos) << text;
    EXPECT_NE(text.find("of seed 2: the level did not build: "), std::string::npos) << text;
    EXPECT_NE(text.find("01.tmj"), std::string::npos) << text;
    EXPECT_NE(text.find("to see it again: sparkrun --soak "), std::string::npos) << text;
}

TEST(SoakRun, BadSoakFlagsGiveTheUsage) {
    // The first four have a missing, zero, negative or non-numeric length; the rest have a good
    // length beside a flag that --soak does not accept.
    for (const char* args : {"--soak", "--soak 0", "--soak -5", "--soak ten", "--soak 10 --level 2",
                             "--soak 10 --frames 3", "--soak 10 --prefs x", "--soak 10 --map m.tmj"}) {
        const auto r = test::runGame(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find("usage: sparkrun"), std::string::npos) << args;
    }
}

}  // namespace
}  // namespace sr
