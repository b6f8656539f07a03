/*
 * Runs countdowns of 90, 120 and 150 seconds, mostly in steps of a tenth, and checks the label's
 * text and colour, the hacker's health and the last value the watch holds. The time left is
 * rounded to a whole second, and the label is written when that number differs from the held one.
 * Each season has a table of elapsed tenths, so a row can sit just before or just after a rounding
 * boundary. The remaining tests cover minute marks, long frames, freezing and the rounding
 * function.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness/test_game.h"
#include "level/stopwatch.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
// A text no countdown produces, so finding it on the label proves that nothing has been written
// yet.
constexpr const char* kSceneText = "scene text";

enum class Kind { Spring, Autumn, Winter };

// A stopwatch with its label and a hacker whose own hooks are held off, so only the
// stopwatch touches its health.
struct StopwatchRig {
    test::TestGame t;
    Object& watchObject = t.scene().create("stopwatch");
    TextLabel& label = watchObject.add<TextLabel>();
    // A pointer to the shared base, because the type to add is known only in the constructor's
    // switch, which fills it before anything uses it.
    SeasonStopwatch* watch = nullptr;
    hacker_script& hacker = t.scene().create("hacker").add<hacker_script>();

    explicit StopwatchRig(Kind kind) {
        switch (kind) {
            case Kind::Spring: watch = &watchObject.add<stopWatch>(); break;
            case Kind::Autumn: watch = &watchObject.add<stopWatchAutumn>(); break;
            case Kind::Winter: watch = &watchObject.add<stopWatchWinter>(); break;
        }
        watch->hacker = hacker;
        hacker.setEnabled(false);
        // Set before ready(), so a row that expects this text or white shows that the stopwatch
        // has left them alone.
        label.text = kSceneText;
        label.color = kWhite;
        t.ready();
    }
    // Tenths of a second, counted exactly, so a case names the remaining time it tests.
    void runTenths(int tenths) { t.step(tenths, 0.1f); }
};

// The row gives the time run, not the time left: Spring at 806 tenths has 90 - 80.6 = 9.4 s left,
// shown as 0:09 in red. Health, in can, starts at 1.
struct LabelCase {
    Kind kind;
    int elapsedTenths;
    const char* label;
    bool red;
    int can;
};

class StopwatchLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(StopwatchLabel, ShowsTheRoundedTimeLeft) {
    const auto c = GetParam();
    StopwatchRig rig(c.kind);
    rig.runTenths(c.elapsedTenths);
    EXPECT_EQ(rig.label.text, c.label);
    EXPECT_EQ(rig.label.color, c.red ? kRed : kWhite);
    EXPECT_EQ(rig.hacker.can, c.can);
}

// Red follows the rounded value: 9.6 s rounds to 10 and stays white, 9.4 s rounds to 9 and turns
// red. Reaching 0 takes the first point of health, then each further whole second takes another:
// -0.6 rounds to -1 and leaves -1, -1.6 rounds to -2 and leaves -2.
INSTANTIATE_TEST_SUITE_P(
    Spring, StopwatchLabel,
    ::testing::Values(LabelCase{Kind::Spring, 4, kSceneText, false, 1},  // 89.6 left rounds to 90
                      LabelCase{Kind::Spring, 6, "1:29", false, 1},      // 89.4
                      LabelCase{Kind::Spring, 204, "1:10", false, 1},    // 69.6
                      LabelCase{Kind::Spring, 206, "1:09", false, 1},    // 69.4
                      LabelCase{Kind::Spring, 250, "1:05", false, 1}, LabelCase{Kind::Spring, 290, "1:01", false, 1},
                      LabelCase{Kind::Spring, 297, "1:00", false, 1},  // 60.3
                      LabelCase{Kind::Spring, 304, "1:00", false, 1},  // 59.6
                      LabelCase{Kind::Spring, 306, "0:59", false, 1},  // 59.4
                      LabelCase{Kind::Spring, 804, "0:10", false, 1},  // 9.6
                      LabelCase{Kind::Spring, 806, "0:09", true, 1},   // 9.4
                      LabelCase{Kind::Spring, 850, "0:05", true, 1},
                      LabelCase{Kind::Spring, 894, "0:01", true, 1},   // 0.6
                      LabelCase{Kind::Spring, 896, "0:00", true, 0},   // 0.4
                      LabelCase{Kind::Spring, 904, "0:00", true, 0},   // -0.4 rounds to 0, not written again
                      LabelCase{Kind::Spring, 906, "0:00", true, -1},  // -0.6: each further second costs one
                      LabelCase{Kind::Spring, 916, "0:00", true, -2}));

// Counts from 120, which is the value held at the start, so 119.6 s rounds to no change and the
// scene's text stays. Winter reaches 120 on the way down and does write 2:00.
INSTANTIATE_TEST_SUITE_P(
    Autumn, StopwatchLabel,
    ::testing::Values(LabelCase{Kind::Autumn, 4, kSceneText, false, 1},  // 119.6: 120 is never written
                      LabelCase{Kind::Autumn, 6, "1:59", false, 1}, LabelCase{Kind::Autumn, 506, "1:09", false, 1},
                      LabelCase{Kind::Autumn, 596, "1:00", false, 1},  // 60.4
                      LabelCase{Kind::Autumn, 604, "1:00", false, 1},  // 59.6
                      LabelCase{Kind::Autumn, 606, "0:59", false, 1}, LabelCase{Kind::Autumn, 1106, "0:09", true, 1},
                      LabelCase{Kind::Autumn, 1196, "0:00", true, 0}));

// Counts from 150 and so passes two minute marks, 120 and 60. At the end 1494 tenths leave 0.6 s,
// shown as 1, and 1496 leave 0.4 s, shown as 0 at the cost of one health.
INSTANTIATE_TEST_SUITE_P(Winter, StopwatchLabel,
                         ::testing::Values(LabelCase{Kind::Winter, 6, "2:29", false, 1},
                                           LabelCase{Kind::Winter, 196, "2:10", false, 1},  // 130.4
                                           LabelCase{Kind::Winter, 206, "2:09", false, 1},  // 129.4
                                           LabelCase{Kind::Winter, 250, "2:05", false, 1},
                                           LabelCase{Kind::Winter, 296, "2:00", false, 1},  // 120.4
                                           LabelCase{Kind::Winter, 304, "2:00", false, 1},  // 119.6
                                           LabelCase{Kind::Winter, 306, "1:59", false, 1},  // 119.4
                                           LabelCase{Kind::Winter, 796, "1:10", false, 1},  // 70.4
                                           LabelCase{Kind::Winter, 806, "1:09", false, 1},  // 69.4
                                           LabelCase{Kind::Winter, 904, "1:00", false, 1},  // 59.6
                                           LabelCase{Kind::Winter, 906, "0:59", false, 1},
                                           LabelCase{Kind::Winter, 1450, "0:05", true, 1},
                                           LabelCase{Kind::Winter, 1494, "0:01", true, 1},
                                           LabelCase{Kind::Winter, 1496, "0:00", true, 0}));

TEST(Stopwatch, TheMinuteMarksHoldTheLastValueSoTheyAreWrittenEveryFrame) {
    StopwatchRig rig(Kind::Winter);
    rig.runTenths(296);
    // With 120.4 s left the rounded value is 120, but the held value stays at 121. The two keep
    // differing, so the label is written again in each frame of that second.
    EXPECT_EQ(rig.watch->shown(), 121);
    // Emptying the label makes a repeated write visible; with the text left in place the test
    // could not tell.
    rig.label.text = "";
    rig.runTenths(1);
    EXPECT_EQ(rig.label.text, "2:00");
    // The total is now 89.7 s, which leaves 60.3 s and lands on the second mark.
    rig.runTenths(600);
    EXPECT_EQ(rig.watch->shown(), 61);
    rig.label.text = "";
    rig.runTenths(1);
    EXPECT_EQ(rig.label.text, "1:00");
}

TEST(Stopwatch, ALongFrameJumpsStraightToTheNewValue) {
    StopwatchRig rig(Kind::Spring);
    rig.t.step(1, 5);
    EXPECT_EQ(rig.label.text, "1:25");
    EXPECT_EQ(rig.watch->shown(), 85);
    // From 85 to 55 in one frame, past 60 without landing on it, so the minute mark is skipped and
    // shown values need not be consecutive.
    rig.t.step(1, 30);
    EXPECT_EQ(rig.label.text, "0:55");
}

TEST(Stopwatch, DisablingOrPausingFreezesTheCountdown) {
    StopwatchRig rig(Kind::Spring);
    rig.runTenths(106);
    EXPECT_EQ(rig.label.text, "1:19");
    // Two ways to stop the count: a disabled watch does not run, while at time scale 0 it is
    // enabled but no time passes. After 30 s of steps in each, 90 - 10.6 = 79.4 s are still left.
    rig.watch->setEnabled(false);
    rig.runTenths(300);
    EXPECT_EQ(rig.label.text, "1:19");
    rig.watch->setEnabled(true);
    rig.t.game.time().setTimeScale(0);
    rig.runTenths(300);
    EXPECT_EQ(rig.label.text, "1:19");
    EXPECT_NEAR(rig.watch->remaining(), 79.4f, 1e-3);
    rig.t.game.time().setTimeScale(1);
    rig.runTenths(10);
    EXPECT_EQ(rig.label.text, "1:18");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Values ending in .5 are exact in binary, so these are true ties: 88.5 goes down to 88 and
    // 89.5 up to 90.
    EXPECT_EQ(roundHalfEven(88.5f), 88);
    EXPECT_EQ(roundHalfEven(89.5f), 90);
    // Because this tie goes to 0, the first second of overrun is counted only once the time left
    // is below -0.5.
    EXPECT_EQ(roundHalfEven(-0.5f), 0);
    EXPECT_EQ(roundHalfEven(-1.5f), -2);
    EXPECT_EQ(roundHalfEven(-0.6f), -1);
    EXPECT_EQ(roundHalfEven(0.49f), 0);
    EXPECT_EQ(roundHalfEven(59.51f), 60);
}

}  // namespace
}  // namespace sr
