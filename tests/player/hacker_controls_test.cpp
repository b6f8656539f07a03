/*
 * Presses the on-screen buttons of a hacker in a small built level and checks what comes out:
 * steering, velocity, the right to jump, the pending request and the position. Tests build their
 * own levels from tagged boxes, given as centre and size, so no state passes between them. Where
 * standing matters, the level is settled before the input. A press shows in the motion only after
 * the game is stepped, so checks follow a few frames or a bounded stepUntil, whose limit turns a
 * missing event into a failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "player/hacker_level.h"

namespace sr {
namespace {

using test::HackerLevel;

// Objects already marked for destruction can still be in the scene's list, so they are skipped;
// counting them would report dust that is on its way out.
int countNamed(Scene& s, const std::string& name) {
    int n = 0;
    for (auto& o : s.objects())
        if (o->name == name && !o->destroyPending()) ++n;
    return n;
}

// The move buttons share one press/release counter: each event is a button and whether it
// goes down, and the steering expected after it.
struct MoveCase {
    const char* name;
    // Runs parallel to the steering list: steering[i] is the value expected once events[i] has
    // been applied. Both lists need the same length, because the test indexes steering by the
    // event number without a bounds check.
    std::vector<std::pair<std::string, bool>> events;
    std::vector<float> steering;
};

class MoveButtons : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveButtons, ShareOnePressReleaseCounter) {
    const MoveCase& c = GetParam();
    HackerLevel level;
    level.game.step();
    for (std::size_t i = 0; i < c.events.size(); ++i) {
        auto& [which, down] = c.events[i];
        // Any name other than "left" selects the right button, so a misspelt name in a case would
        // press right without an error.
        Button& b = level.button(which == "left" ? level.display.controls.left : level.display.controls.right);
        down ? b.press() : b.release();
        level.game.step(2);  // at least one fixed step
        EXPECT_EQ(level.hacker().steering(), c.steering[i]) << "after event " << i;
        // Steering takes the values -1, 0 and 1, so the product is exact and the velocity can be
        // compared without a tolerance.
        EXPECT_EQ(level.body().velocity().x, c.steering[i] * hacker_script::kRunSpeed) << "after event " << i;
    }
}

// The last argument names each run after its case. GoogleTest needs those names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Sequences, MoveButtons,
    ::testing::Values(
        MoveCase{"RightPressRelease", {{"right", true}, {"right", false}}, {1, 0}},
        MoveCase{"LeftPressRelease", {{"left", true}, {"left", false}}, {-1, 0}},
        // Holding right, touching left stops; releasing left moves left; releasing right stops.
        MoveCase{"Overlapping", {{"right", true}, {"left", true}, {"left", false}, {"right", false}}, {1, 0, -1, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HackerJump, RisesFromStandingAndIgnoresAPressInTheAir) {
    HackerLevel level;
    ASSERT_TRUE(level.settle());
    level.button(level.display.controls.jump).press();
    level.game.step(2);
    EXPECT_GT(level.body().velocity().y, 0);
    EXPECT_FALSE(level.hacker().canJump());

    // The button is still held from the first jump, so it is let go first to make the next press a
    // new one. In the air that press must leave no request behind, or it would be served on
    // landing.
    level.button(level.display.controls.jump).release();
    level.button(level.display.controls.jump).press();
    EXPECT_EQ(level.hacker().pendingRequest(), hacker_script::kNoRequest);

    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().canJump(); }, 200));
    ASSERT_TRUE(level.settle());
    // Thirty frames on the ground give a request wrongly kept from the air time to show up as
    // upward speed.
    level.game.step(30);
    EXPECT_EQ(level.body().velocity().y, 0) << "no second jump after landing";
}

// Walking off a ledge keeps the jump allowed; a press while falling waits for the landing.
TEST(HackerJump, APressWhileWalkingOffALedgeIsServedOnLanding) {
    // The ledge spans x -10 to 5 with its top at y 3. The hacker starts on it at x 3, so holding
    // right soon carries it over the edge to the ground at y 0.
    auto ledge = [](Scene& s) { HackerLevel::box(s, tags::yer, {-2.5f, 1.5f}, {15, 3}); };
    HackerLevel level(2, ledge, {3, 3 + HackerLevel::kStandY, 0});
    ASSERT_TRUE(level.settle());
    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.body().velocity().y < -1; }, 200));
    EXPECT_TRUE(level.hacker().canJump());

    level.button(level.display.controls.jump).press();
    EXPECT_EQ(level.hacker().pendingRequest(), hacker_script::kJumpRequest);
    level.game.step();
    EXPECT_EQ(level.hacker().pendingRequest(), hacker_script::kJumpRequest) << "served only on the ground";

    // Upward speed is the sign that the request was served; from here on it must be cleared and
    // the jump used up.
    ASSERT_TRUE(level.game.stepUntil([&] { return level.body().velocity().y > 0; }, 200));
    EXPECT_EQ(level.hacker().pendingRequest(), hacker_script::kNoRequest);
    // On the ledge the hacker's position is 3 + kStandY, so a height under 3 rules out a jump from
    // its top.
    EXPECT_LT(level.position().y, 3) << "the jump starts from the lower ground";
    EXPECT_FALSE(level.hacker().canJump());
}

// Every ground kind gives the jump back; water, for one, does not.
TEST(HackerLanding, EveryGroundTagAllowsJumpingAgain) {
    struct Case {
        std::string_view tag;
        bool ground;
    };
    for (Case c : {Case{tags::yer, true}, Case{tags::tas, true}, Case{tags::kutuk, true},
                   Case{tags::hareketli_yer, true}, Case{tags::yahareketliyer, true}, Case{tags::dusman_obje, false}}) {
        auto floor = [tag = c.tag](Scene& s) { HackerLevel::box(s, tag, {0, 0.5f}, {4, 1}); };
        HackerLevel level(2, floor, {0, 1 + HackerLevel::kStandY, 0});
        // A touch of dusman_obje costs health, so spare points keep the hacker alive until the
        // last check.
        level.hacker().can = 5;
        ASSERT_TRUE(level.settle()) << c.tag;
        level.button(level.display.controls.jump).press();
        ASSERT_TRUE(level.game.stepUntil([&] { return !level.hacker().canJump(); }, 10)) << c.tag;
        // Long enough to rise and come down again. The height check after it shows that the hacker
        // is back on the box, so a missing jump is due to the tag and not to still being in the
        // air.
        level.game.stepSeconds(1.5f);
        EXPECT_LT(level.position().y, 1 + HackerLevel::kStandY + 0.1f) << c.tag << ": back down";
        EXPECT_EQ(level.hacker().canJump(), c.ground) << c.tag;
    }
}

TEST(HackerLanding, DustOnlyWhenLandingStandingStill) {
    HackerLevel level;
    ASSERT_TRUE(level.settle());
    level.game.stepSeconds(1);  // the dust of the first touch has cleared
    ASSERT_EQ(countNamed(level.scene(), "dust"), 0);

    level.button(level.display.controls.jump).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return !level.hacker().canJump(); }, 10));
    // The count is taken in the frame the jump comes back, before the dust has had time to clear.
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().canJump(); }, 200));
    EXPECT_EQ(countNamed(level.scene(), "dust"), 1);
    level.button(level.display.controls.jump).release();

    // Lets the dust of the first landing clear, so that the zero below speaks for the running
    // landing alone.
    level.game.stepSeconds(1);
    level.button(level.display.controls.right).press();
    level.button(level.display.controls.jump).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return !level.hacker().canJump(); }, 10));
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().canJump(); }, 200));
    EXPECT_EQ(countNamed(level.scene(), "dust"), 0) << "landing while running raises none";
}

TEST(HackerCameraClamp, NeverMoreThanItsReachLeftOfTheCamera) {
    HackerLevel level;
    ASSERT_TRUE(level.settle());
    const float x = level.position().x;

    level.camera->setPosition({-20, 0, 0});
    level.game.step();
    EXPECT_EQ(level.position().x, x) << "nothing limits it on the right";

    // The hacker is now 20 left of the camera, beyond the reach of 16.045202, so one step moves it
    // right by 3.954798.
    level.camera->setPosition({x + 20, 0, 0});
    level.game.step();
    EXPECT_FLOAT_EQ(level.position().x, x + 20 - 16.045202f);
}

// While snagged the hacker keeps its velocity and serves no request; both resume after.
TEST(HackerSnag, HoldsRequestsUntilTheSnagEnds) {
    // A trigger from x 3 to 5 does not block the way, so with right held the hacker walks through
    // and the snag ends by itself.
    auto snag = [](Scene& s) { HackerLevel::box(s, tags::takilma, {4, 1.5f}, {2, 3}, true); };
    HackerLevel level(2, snag);
    ASSERT_TRUE(level.settle());
    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().snagged(); }, 200));
    level.button(level.display.controls.jump).press();
    level.game.step();
    EXPECT_EQ(level.hacker().pendingRequest(), hacker_script::kJumpRequest);
    EXPECT_EQ(level.body().velocity().x, hacker_script::kRunSpeed);

    ASSERT_TRUE(level.game.stepUntil([&] { return !level.hacker().snagged(); }, 200));
    ASSERT_TRUE(level.game.stepUntil([&] { return level.body().velocity().y > 0; }, 20));
    EXPECT_EQ(level.hacker().pendingRequest(), hacker_script::kNoRequest);
}

// Snags that nothing else would end let go, and the hacker can jump again: a block walked
// into and mud dropped into without sideways speed after a second, a face brushed in the air
// as soon as the hacker lands on ground that is not "yer".
struct StuckCase {
    const char* name;
    std::function<void(Scene&)> build;
    Vec3 start;
    bool holdRight;
    // Counted from the frame the snag is seen. At about 62 frames a second, 65 frames allow the
    // one-second release a small margin, while 45 are too few for it, so those cases pass only
    // through the landing.
    int letGoWithin;  // frames
};

// GoogleTest finds this overload by the argument's namespace and prints the case name in failures
// instead of raw bytes.
void PrintTo(const StuckCase& c, std::ostream* os) { *os << c.name; }

class StuckSnags : public ::testing::TestWithParam<StuckCase> {};

TEST_P(StuckSnags, LetGo) {
    const StuckCase& c = GetParam();
    HackerLevel level(2, c.build, c.start);
    // The level is not settled first, because some cases must be snagged while still falling.
    if (c.holdRight) level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().snagged(); }, 120));
    ASSERT_TRUE(level.game.stepUntil([&] { return !level.hacker().snagged(); }, c.letGoWithin)) << "held too long";
    ASSERT_TRUE(level.settle());
    level.button(level.display.controls.jump).press();
    EXPECT_TRUE(level.game.stepUntil([&] { return level.body().velocity().y > 0; }, 20)) << "no jump after the snag";
}

// Builds a floor from x 1 to 7 with its top at y 1, and a solid face from x 4.7 to 5 that ends at
// y 5. Starting at (3.5, 7) with right held, the hacker brushes the face in the air, drops past
// its lower edge and lands on the floor. The lambda keeps only a view of the tag, so the text
// behind it must outlive the case.
StuckCase faceAbove(const char* name, std::string_view floor) {
    return {name,
            [floor](Scene& s) {
                HackerLevel::box(s, floor, {4, 0.5f}, {6, 1});
                HackerLevel::box(s, tags::takilma, {4.85f, 7}, {0.3f, 4});
            },
            {3.5f, 7, 0},
            true,
            45};
}

INSTANTIATE_TEST_SUITE_P(
    Snags, StuckSnags,
    ::testing::Values(StuckCase{"BlockWalkedInto",
                                [](Scene& s) {
                                    // Solid from x 3.5 to 4.5 and 2 high: the hacker stays pressed
                                    // against it, so walking on cannot end the snag.
                                    HackerLevel::box(s, tags::takilma, {4, 1}, {1, 2});
                                },
                                {0, HackerLevel::kStandY, 0},
                                true,
                                65},
                      StuckCase{"MudDroppedInto",
                                [](Scene& s) {
                                    // A thin trigger reaching up to y 0.3. With no button held the
                                    // hacker comes to rest inside it and would never leave by
                                    // itself.
                                    HackerLevel::box(s, tags::takilma, {4, 0.05f}, {2, 0.5f}, true);
                                },
                                {4, 3, 0},
                                false,
                                65},
                      faceAbove("FaceAboveStone", tags::tas), faceAbove("FaceAboveLog", tags::kutuk),
                      faceAbove("FaceAbovePlatform", tags::hareketli_yer)),
    [](const auto& test) { return std::string(test.param.name); });

// A death does not wait for a snag to end: the hacker sinks and the death menu comes up.
TEST(HackerSnag, DeathRunsWhileSnagged) {
    auto block = [](Scene& s) { HackerLevel::box(s, tags::takilma, {4, 1}, {1, 2}); };
    HackerLevel level(2, block);
    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.hacker().snagged(); }, 120));
    // Health is taken away just after the snag began, so the three frames below fall well within
    // the second it may last.
    level.hacker().can = 0;
    level.game.step(3);
    EXPECT_GT(level.hacker().timeSinceDeath(), 0);
    EXPECT_TRUE(level.game.stepUntil([&] { return level.display.deathMenu->activeSelf(); }, 90));
}

}  // namespace
}  // namespace sr
