/*
 * Checks the small language that plays a level by itself: first how Route::parse turns text into
 * steps, then how RouteRunner carries them out. A step holds conditions, which must all be met,
 * and actions, and steps take their turn in order. RouteRun joins a runner to the fixture level,
 * asks it before each frame what to press or release, and records the button events with their
 * frame numbers. The tests compare these records, the frame count and the problem text with values
 * worked out from 62 frames a second.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/level_fixture.h"
#include "platform/ui.h"
#include "runs/route_script.h"
#include "runs/run_report.h"

namespace sr {
namespace {

using Kind = Route::Condition::Kind;
using Op = Route::Condition::Op;
using Act = Route::Action::Kind;

TEST(RouteScript, ParsesHeaderConditionsAndActions) {
    const Route r = Route::parse(
        "# a comment\n"
        "level 7\n"
        "seed 42\n"
        "press right              # runs at once\n"
        "when x >= 12.5: tap jump\n"
        "when lift.y < -1 and landed: release right, press left\n"
        "after 0.25: release left\n"
        "when button next and completed: tap next\n"
        "when robo.x - x <= 4: tap shock\n"
        "when robo.x >= 12\n"
        "when kills > 2 and gold <= 30 and time >= 1: end\n",
        "r.route");
    EXPECT_EQ(r.level, 7);
    EXPECT_EQ(r.seed, 42u);
    ASSERT_EQ(r.steps.size(), 8u);

    EXPECT_TRUE(r.steps[0].conditions.empty());
    EXPECT_EQ(r.steps[0].line, 4);
    EXPECT_EQ(r.steps[0].actions[0].kind, Act::Press);
    EXPECT_EQ(r.steps[0].actions[0].button, "right");

    // at() throws when the condition is missing, where [] would read past the end of an empty
    // list.
    const auto& c1 = r.steps[1].conditions.at(0);
    EXPECT_EQ(c1.kind, Kind::Compare);
    EXPECT_EQ(c1.subject, "x");
    EXPECT_EQ(c1.op, Op::AtLeast);
    EXPECT_DOUBLE_EQ(c1.value, 12.5);
    EXPECT_EQ(r.steps[1].actions[0].kind, Act::Tap);

    ASSERT_EQ(r.steps[2].conditions.size(), 2u);
    EXPECT_EQ(r.steps[2].conditions[0].subject, "lift.y");
    EXPECT_EQ(r.steps[2].conditions[0].op, Op::Below);
    EXPECT_DOUBLE_EQ(r.steps[2].conditions[0].value, -1);
    EXPECT_EQ(r.steps[2].conditions[1].kind, Kind::Landed);
    // A comma separates actions of one step, which keep their written order: release right, then
    // press left.
    ASSERT_EQ(r.steps[2].actions.size(), 2u);
    EXPECT_EQ(r.steps[2].actions[1].kind, Act::Press);
    EXPECT_EQ(r.steps[2].actions[1].button, "left");

    EXPECT_EQ(r.steps[3].conditions[0].kind, Kind::After);
    EXPECT_DOUBLE_EQ(r.steps[3].conditions[0].value, 0.25);
    EXPECT_EQ(r.steps[4].conditions[0].kind, Kind::Button);
    EXPECT_EQ(r.steps[4].conditions[0].name, "next");
    EXPECT_EQ(r.steps[4].conditions[1].kind, Kind::Completed);
    // A difference is kept as two names, so "robo.x - x <= 4" has the subject robo.x, the minus x
    // and the value 4.
    EXPECT_EQ(r.steps[5].conditions[0].subject, "robo.x");
    EXPECT_EQ(r.steps[5].conditions[0].minus, "x");
    EXPECT_EQ(r.steps[5].conditions[0].op, Op::AtMost);
    EXPECT_EQ(r.steps[6].conditions.size(), 1u);
    EXPECT_TRUE(r.steps[6].actions.empty()) << "a step without a colon only waits";
    EXPECT_EQ(r.steps[7].conditions.size(), 3u);
    EXPECT_EQ(r.steps[7].conditions[0].op, Op::Above);
    EXPECT_EQ(r.steps[7].conditions[1].op, Op::AtMost);
    EXPECT_EQ(r.steps[7].actions[0].kind, Act::End);
}

TEST(RouteScript, RefusesBadLinesNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The messages are searched for as parts of the error, so some are cut short. Faults of the
    // whole text, such as a missing level line or no steps, carry the file name alone; the others
    // add the line, as in "r.route:3" for a level line after the first step.
    const Case cases[] = {
        {"press right\n", "r.route: expected a 'level N' line before the steps"},
        {"level 1\n", "r.route: expected at least one step"},
        {"level 31\npress right\n", "r.route:1: expected 'level N' with a scene index from 0 to 30"},
        {"level 1\nseed -1\npress right\n", "r.route:2: expected 'seed N' with a whole number"},
        {"level 1\npress right\nlevel 2\n", "r.route:3: 'level' belongs before the first step"},
        {"level 1\nwhen x >= 3 tap jump\n", "r.route:2: expected a condition: 'x >= N'"},
        {"level 1\nwhen : tap jump\n", "r.route:2: expected a condition after 'when'"},
        {"level 1\nwhen x >= 3:\n", "r.route:2: expected at least one action after ':'"},
        {"level 1\nwhen z >= 3: tap jump\n", "r.route:2: unknown 'z': expected x, y, gold, kills, time or OBJECT.x"},
        {"level 1\nwhen robo.x - z <= 3: tap jump\n", "r.route:2: unknown 'z'"},
        {"level 1\nwhen x => 3: tap jump\n", "r.route:2: expected a comparison >=, <=, > or <, found '=>'"},
        {"level 1\nwhen x >= far: tap jump\n", "r.route:2: expected a number after '>=', found 'far'"},
        {"level 1\nwhen flying: tap jump\n", "r.route:2: expected a condition: 'x >= N'"},
        {"level 1\nafter -1: tap jump\n", "r.route:2: expected 'after SECONDS' with seconds of 0 or more"},
        {"level 1\nhold right\n",
         "r.route:2: expected an action: 'press BUTTON', 'release BUTTON', 'tap BUTTON' or 'end', found 'hold right'"},
        {"level 1\nwhen landed: press right,\n", "r.route:2: expected an action"},
    };
    for (const Case& c : cases) {
        try {
            Route::parse(c.text, "r.route");
            // Records the failure and goes on, so one accepted line doesn't hide the results of
            // the later cases.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << " gave: " << e.what();
        }
    }
}

// Runs a route against the fixture level (ground 0 to 10, hacker at 1, goal at 9) until it
// finishes, stops with a problem, or `frames` run out.
struct RouteRun {
    test::LevelGame level;
    RouteRunner runner;
    std::optional<std::string> problem;
    std::vector<std::string> seen;  // "frame button press|release"

    RouteRun(const std::string& route, const std::string& objects = "")
        : level(1, objects), runner(Route::parse("level 1\n" + route, "r.route"), "r.route", test::TestGame::kFrame) {
        // The observer keeps a pointer to this object, so a RouteRun must stay where it was made
        // and not be copied or moved.
        level.t.game.buttonObserver = [this](const std::string& b, bool press) {
            // Buttons change before the frame is run, so 1 is added to name the coming frame: a
            // press after 4 finished frames is recorded as frame 5.
            seen.push_back(std::to_string(level.t.game.frameCount() + 1) + " " + b + (press ? " press" : " release"));
        };
    }
    void run(int frames = 2000) {
        for (int i = 0; i < frames && !runner.finished(); ++i) {
            // The runner acts first and the frame follows, so the frame in which the route ends is
            // still run. With a problem the frame is not run, and the default limit of 2000 frames
            // is about 32 seconds of play.
            problem = runner.beforeFrame(level.t.game);
            if (problem) return;
            level.t.step();
        }
    }
};

TEST(RouteScript, RunsToTheGoalAndEndsWhereTheRouteSays) {
    RouteRun r("press right\nwhen completed: release right\nafter 0.5: end\n");
    r.run();
    // The text after << is evaluated only when the assertion fails, so the empty problem is not
    // dereferenced on success.
    ASSERT_FALSE(r.problem) << *r.problem;
    ASSERT_TRUE(r.runner.finished());
    EXPECT_EQ(reportOf(r.level.t.game).outcome, "completed");
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_EQ(r.seen[0], "1 right press");
    // 0.5 s is 31 whole frames after the release, at 1/62 s a frame.
    const int released = std::stoi(r.seen[1]);
    // A release recorded as frame R happens after R - 1 frames. The wait is over 31 frames later,
    // at R + 30, and run() still plays the frame in which the route ends, which gives R + 31.
    EXPECT_EQ(r.level.t.game.frameCount(), static_cast<std::uint64_t>(released + 31));
}

TEST(RouteScript, ATapLetsGoBeforeTheNextFrameAndStepsWaitTheirTurn) {
    // The end holds from the start but waits for the tap before it; time counts whole frames.
    RouteRun r("when time >= 0.05: tap jump\nwhen x >= 0: end\n");
    r.run();
    ASSERT_FALSE(r.problem) << *r.problem;
    // Three frames last 0.048 s and four 0.065 s, so the condition first holds after frame 4 and
    // the press belongs to frame 5. The tap is let go one frame later.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"5 jump press", "6 jump release"}));
    EXPECT_EQ(r.level.t.game.frameCount(), 6u);
}

TEST(RouteScript, LandedRightAfterAJumpHoldsBeforeTakeOffAndAFrameBetweenWaitsForTheLanding) {
    RouteRun at("when time >= 0.05: tap jump\nwhen landed: press right\n");
    at.run();
    ASSERT_FALSE(at.problem) << *at.problem;
    // The tap and the next step fall into the same frame: no frame has run since the press, so the
    // hacker still stands on the ground and "landed" holds at once.
    EXPECT_EQ(at.seen, (std::vector<std::string>{"5 jump press", "5 right press", "6 jump release"}));

    // The wait of 0.02 s takes two frames of 1/62 s, enough for the hacker to leave the ground, so
    // "landed" now has to wait for the end of the jump.
    RouteRun later("when time >= 0.05: tap jump\nafter 0.02\nwhen landed: press right\n");
    later.run();
    ASSERT_FALSE(later.problem) << *later.problem;
    ASSERT_EQ(later.seen.size(), 3u);
    // Entry 2 is the press of right, after the press and release of jump. stoi reads the leading
    // frame number and stops at the space.
    EXPECT_GT(std::stoi(later.seen[2]), 5 + 40) << "a jump lasts well over 40 frames: " << later.seen[2];
}

TEST(RouteScript, StopsWithTheWaitingLineWhenTheHackerDies) {
    // Spikes across the ground at x 4 to 6.
    RouteRun r("press right\nwhen x >= 8.5: release right\n",
               R"({"id":1,"type":"diken","x":128,"y":256,"width":64,"height":32})");
    r.run();
    ASSERT_TRUE(r.problem);
    EXPECT_NE(r.problem->find("r.route:3 (when x >= 8.5: release right): the hacker died at frame"), std::string::npos)
        << *r.problem;
}

TEST(RouteScript, ReportsAButtonThatIsNotOnScreen) {
    RouteRun r("when time >= 0.1: tap next\n");
    r.run();
    ASSERT_TRUE(r.problem);
    // Six frames last 0.097 s and seven 0.113 s, so the tap is tried after frame 7 and the message
    // names the coming frame, 8.
    EXPECT_NE(r.problem->find("r.route:2 (when time >= 0.1: tap next): no button 'next' on screen at frame 8"),
              std::string::npos)
        << *r.problem;
}

}  // namespace
}  // namespace sr
