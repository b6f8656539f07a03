/*
 * Feeds short replay texts to the parser and plays parsed runs against a test game. The parser
 * tests cover a write-and-reparse round trip and the wording of errors. The playback tests call
 * beforeFrame, step and afterFrame in that order for each frame; either player call may return a
 * problem text, and an empty optional means the run still matches.
 */
#include <gtest/gtest.h>

#include "harness/test_game.h"
#include "platform/replay.h"
#include "platform/ui.h"

namespace sr {
namespace {

// The body holds four button lines and one check, the counts the test below expects; the comment
// and the blank line must add nothing to either.
const char* kSample =
    "sparkrun-replay 1\n"
    "level 3\n"
    "level-hash 00ff\n"
    "seed 7\n"
    "delta 0.016129032\n"
    "# comments and blank lines are fine\n"
    "\n"
    "3 right press\n"
    "5 jump press\n"
    "6 jump release\n"
    "10 check 1.250 -2.000 15 0\n"
    "12 right release\n"
    "20 end\n";

TEST(Replay, ParsesAndWritesBackTheSameRun) {
    const Replay r = Replay::parse(kSample, "sample.replay");
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.levelHash, "00ff");
    EXPECT_EQ(r.endFrame, 20u);
    EXPECT_EQ(r.seed, 7u);
    ASSERT_EQ(r.events.size(), 4u);
    EXPECT_EQ(r.events[1].button, "jump");
    ASSERT_EQ(r.checks.size(), 1u);
    EXPECT_EQ(r.checks[0].probe.gold, 15);
    // Comparing two written forms, not the sample itself, leaves the writer free to drop comments
    // and to format numbers its own way.
    const Replay again = Replay::parse(r.write(), "written");
    EXPECT_EQ(again.write(), r.write());
}

TEST(Replay, ErrorsNameFileLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case c :
         {Case{"", "bad:0: the file is empty"}, Case{"sparkrun-replay 9\n", "bad:1: replay format 9 is not supported"},
          Case{"sparkrun-replay 1\nseed x\n", "bad:2: expected 'seed N'"},
          Case{"sparkrun-replay 1\nlevel 1\nlevel-hash 1\nseed 1\ndelta 0.1\n5 jump hold\n",
               "bad:6: expected 'FRAME BUTTON"},
          Case{"sparkrun-replay 1\nlevel 1\nlevel-hash 1\nseed 1\ndelta 0.1\n5 a press\n4 a release\n",
               "bad:7: frame numbers must not go backwards"},
          Case{"sparkrun-replay 1\nlevel-hash 1\n", "the header needs"},
          Case{"sparkrun-replay 1\nlevel 40\n", "bad:2: expected 'level N'"}}) {
        try {
            Replay::parse(c.text, "bad");
            // Reached only when the parser accepts bad text; the failure is recorded without
            // throwing, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Replay, PlaybackPressesButtonsByNameAndReportsDivergence) {
    test::TestGame t;
    Object& o = t.scene().create("controls");
    auto& right = o.add<Button>();
    right.name = "right";
    int presses = 0, releases = 0;
    right.onPress.push_back([&] { ++presses; });
    right.onRelease.push_back([&] { ++releases; });

    std::vector<std::pair<std::string, bool>> recorded;
    t.game.buttonObserver = [&](const std::string& b, bool p) { recorded.emplace_back(b, p); };

    // The check shares frame 4 with the release and agrees with the probe passed below (gold 3),
    // so the unknown button on frame 6 is the first thing that can stop playback.
    ReplayPlayer player(
        Replay::parse("sparkrun-replay 1\nlevel 1\nlevel-hash 1\nseed 1\ndelta 0.1\n2 right press\n4 right release\n"
                      "4 check 0 0 3 0\n6 ghost press\n",
                      "r"));
    std::optional<std::string> problem;
    // The first pass plays frame 1, so six passes are just enough to reach the ghost press on
    // frame 6. Stopping at the first problem keeps a later call from overwriting it.
    for (int i = 0; i < 6 && !problem; ++i) {
        problem = player.beforeFrame(t.game);
        if (problem) break;
        t.step();
        problem = player.afterFrame(t.game, ReplayProbe{0, 0, 3, 0});
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    // The observer hears of the one press and the one release; the ghost press finds no button and
    // must not be recorded.
    EXPECT_EQ(recorded.size(), 2u);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("diverged at frame 6: no button 'ghost'"), std::string::npos) << *problem;
}

TEST(Replay, CheckMismatchSaysWhereAndWhat) {
    test::TestGame t;
    ReplayPlayer player(
        Replay::parse("sparkrun-replay 1\nlevel 1\nlevel-hash 1\nseed 1\ndelta 0.1\n1 check 2.000 1.000 0 0\n", "r"));
    player.beforeFrame(t.game);
    t.step();
    // Only x differs from the recorded check, by 0.5, so the message has to single it out with
    // both the expected and the actual value.
    const auto problem = player.afterFrame(t.game, ReplayProbe{2.5f, 1.0f, 0, 0});
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("diverged at frame 1: expected x 2.000"), std::string::npos) << *problem;
    EXPECT_NE(problem->find("got x 2.500"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace sr
