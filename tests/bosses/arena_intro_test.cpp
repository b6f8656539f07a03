/*
 * Tests how a boss's intro leads into the fight. The first tests freeze time and read the intro's
 * state after one frame, to find the line where walking in turns into attacking. The later ones
 * play the goblin's arena through: the trigger takes the controls from the hacker and starts the
 * intro, the intro walks, attacks and waits, and a tap on the button hands the controls back and
 * starts the boss. They wait for each phase by the intro's state, with a limit on the frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "bosses/arena_trigger.h"
#include "bosses/boss_intros.h"
#include "bosses/boss_scene.h"
#include "player/hacker_idle.h"

namespace sr {
namespace {

using test::BossScene;

// False for an empty reference too, so a missing object counts as not shown.
bool shown(const Ref<Object>& o) { return o && o->activeSelf(); }

struct LineCase {
    const char* name;
    BossKind kind;
    float x;
    int stateAfterFirstFrame;
};

class IntroStopLine : public ::testing::TestWithParam<LineCase> {};

// With time standing still the boss does not move, so the first frame shows on which side of
// its line it stands: left of it, it attacks at once.
TEST_P(IntroStopLine, ABossLeftOfItsLineAttacksOnItsFirstFrame) {
    test::TestGame t(1);
    BossParts boss = buildBoss(t.scene(), GetParam().kind, {GetParam().x, 0, 0}, 0.25f, 0.125f);
    boss.root->setActive(true);
    t.game.time().setTimeScale(0);
    t.step();
    EXPECT_EQ(boss.intro->state(), GetParam().stateAfterFirstFrame);
    EXPECT_FALSE(shown(boss.tabButton)) << "nothing to tap before the attack ends";
}

// Each boss gets a place on either side of its line: the goblin's lies between 272.2 and 272.3,
// the knight's between 318.1 and 318.2. The soldier's two places are only 0.0003 apart.
INSTANTIATE_TEST_SUITE_P(
    Lines, IntroStopLine,
    ::testing::Values(LineCase{"SoldierAt24355HasCrossed", BossKind::Soldier, 243.55f, BossIntro::kAttacking},
                      LineCase{"SoldierAt24355025HasNot", BossKind::Soldier, 243.5503f, BossIntro::kWalkingIn},
                      LineCase{"GoblinLeft", BossKind::Goblin, 272.2f, BossIntro::kAttacking},
                      LineCase{"GoblinRight", BossKind::Goblin, 272.3f, BossIntro::kWalkingIn},
                      LineCase{"KnightLeft", BossKind::Knight, 318.1f, BossIntro::kAttacking},
                      LineCase{"KnightRight", BossKind::Knight, 318.2f, BossIntro::kWalkingIn}),
    [](const auto& test) { return std::string(test.param.name); });

// The line lies exactly at 243.5501: a soldier standing on it has not crossed, one a hair
// to its left has.
TEST(IntroStopLine, TheSoldiersLineIs2435501) {
    // nextafter towards 0 gives the closest float below 243.5501, some 0.000015 less, so the
    // intro's comparison has to be strict.
    for (const auto& [x, state] : {std::pair{243.5501f, BossIntro::kWalkingIn},
                                   std::pair{std::nextafter(243.5501f, 0.0f), BossIntro::kAttacking}}) {
        test::TestGame t(1);
        BossParts boss = buildBoss(t.scene(), BossKind::Soldier, {x, 0, 0}, 0.25f, 0.125f);
        boss.root->setActive(true);
        t.game.time().setTimeScale(0);
        t.step();
        EXPECT_EQ(boss.intro->state(), state) << "soldier at " << x;
    }
}

// The hacker runs into the goblin's arena: the barrier closes, the goblin walks in and attacks,
// the device goes, the texts and the button come; the tap starts the fight.
// What the goblin's level wires into its arena trigger.
void wireGoblinTrigger(ArenaTrigger& t, BossScene& b) {
    t.boss = b.parts.root;
    t.hackerScript = b.hacker();
    t.hackerIdleScript = b.hacker().object().get<hackerIdle>();
    t.hacker = b.level.body();
    // The stopwatch is set through bossTrigger; the cast relies on buildArenaTrigger making a
    // bossTrigger for the goblin.
    static_cast<bossTrigger&>(t).sw = static_cast<stopWatch*>(b.stopwatch.get());
}

TEST(BossArena, FromTheTriggerThroughTheIntroToTheFight) {
    // Both are declared before the scene because the lambda fills them in while b is constructed.
    // The reference to the trigger turns false once the trigger is gone, which is how the test
    // knows that the hacker has touched it.
    Ref<ArenaTrigger> trigger;
    Ref<Object> barrier;
    BossScene b(10, BossKind::Goblin, 276, 0, false, [&](Scene& s) {
        barrier = test::HackerLevel::box(s, tags::kutuk, {-2, 2}, {1, 4});
        barrier->setActive(false);
        auto& t = static_cast<bossTrigger&>(buildArenaTrigger(s, BossKind::Goblin, {4, 2}, {1, 4}));
        t.kutuk1 = barrier;
        trigger = t;
    });
    ArenaTrigger& t = *trigger;
    wireGoblinTrigger(t, b);
    t.swText = b.stopwatch->object().get<TextLabel>();

    b.level.button(b.level.display.controls.right).press();
    ASSERT_TRUE(b.game().stepUntil([&] { return !trigger; }, 200));
    EXPECT_NE(b.game().log.history().find("hacker dokundu"), std::string::npos);
    EXPECT_TRUE(shown(barrier));
    EXPECT_TRUE(b.bossObject().activeSelf());
    // The hacker's own script is off, and hackerIdle stands in for it until the tap.
    EXPECT_FALSE(b.hacker().enabled());
    EXPECT_TRUE(b.hacker().object().get<hackerIdle>()->enabled());
    EXPECT_FALSE(b.stopwatch->enabled());
    EXPECT_EQ(b.stopwatch->object().get<TextLabel>()->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(b.boss().enabled());

    // The buttons do nothing while the intro runs.
    const float x = b.level.position().x;
    // The run button is never released in this test, so a hacker that still obeyed it would keep
    // moving here.
    b.game().stepSeconds(0.5f);
    EXPECT_NEAR(b.level.position().x, x, 0.2f) << "the hacker only slides to a stop";
    const float stopped = b.level.position().x;
    b.game().stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(b.level.position().x, stopped);

    ASSERT_TRUE(b.game().stepUntil([&] { return b.intro().state() == BossIntro::kAttacking; }, 300));
    EXPECT_LT(b.bossObject().position().x, bossAnimScript::kStopLine);
    // The attack begins once the goblin has crossed its line; the 0.1 leaves room for the step
    // that took it across.
    EXPECT_GT(b.bossObject().position().x, bossAnimScript::kStopLine - 0.1f);
    EXPECT_TRUE(b.goal().object().activeSelf());
    EXPECT_FALSE(shown(b.parts.yazi));
    ASSERT_TRUE(b.game().stepUntil([&] { return b.intro().state() == BossIntro::kWaiting; }, 300));
    EXPECT_FALSE(b.goal().object().activeSelf()) << "the device goes with the attack's last frame";
    EXPECT_FALSE(b.goal().object().get<BoxCollider>()->enabled());
    b.game().step();
    EXPECT_TRUE(shown(b.parts.yazi));
    EXPECT_TRUE(shown(b.parts.yazi2));
    EXPECT_TRUE(shown(b.parts.tabButton));
    EXPECT_FALSE(shown(b.parts.display));
    const float bossX = b.bossObject().position().x;
    b.game().stepSeconds(1);
    EXPECT_EQ(b.bossObject().position().x, bossX) << "it waits";

    b.parts.tabButton->get<Button>()->press();
    // No frame passes after the press, so the button's handler must do the whole handover itself.
    EXPECT_FALSE(shown(b.parts.yazi));
    EXPECT_FALSE(shown(b.parts.yazi2));
    EXPECT_FALSE(shown(b.parts.tabButton));
    EXPECT_TRUE(shown(b.parts.display));
    EXPECT_FALSE(b.intro().enabled());
    EXPECT_FALSE(b.hacker().object().get<hackerIdle>()->enabled());
    EXPECT_TRUE(b.boss().enabled());
    EXPECT_TRUE(b.hacker().enabled());
    b.fixedSteps(1);
    EXPECT_LT(b.bossObject().position().x, bossX) << "the fight has begun: it walks at the hacker";
    b.game().stepSeconds(1);
    EXPECT_FALSE(b.stopwatch->enabled()) << "the stopwatch stays stopped";
    // The button is still held from the start of the test, so the hacker runs without a new press.
    EXPECT_GT(b.level.position().x, stopped + 1) << "the run button works again";
}

// The hacker jumps into the arena and comes down while the intro has its controls: the
// landing still counts, so it can jump in the fight.
TEST(BossArena, AHackerLandingDuringTheIntroCanJumpInTheFight) {
    Ref<ArenaTrigger> trigger;
    BossScene b(10, BossKind::Goblin, 276, 0, false, [&](Scene& s) {
        // This trigger is 8 high instead of 4, so that the hacker meets it in mid-jump.
        trigger = buildArenaTrigger(s, BossKind::Goblin, {2, 4}, {1, 8});
    });
    ArenaTrigger& t = *trigger;
    wireGoblinTrigger(t, b);
    Button& jump = b.level.button(b.level.display.controls.jump);
    Button& right = b.level.button(b.level.display.controls.right);

    ASSERT_TRUE(b.level.settle());
    jump.press();
    jump.release();
    // A frame between the two buttons lets the jump begin before the run does.
    b.game().step();
    right.press();
    ASSERT_TRUE(b.game().stepUntil([&] { return !trigger; }, 200));
    right.release();
    // If the hacker had already landed here, the rest of the test would prove nothing about
    // landing during the intro.
    ASSERT_FALSE(b.hacker().canJump()) << "in the air when the intro takes over";
    ASSERT_TRUE(b.game().stepUntil([&] { return b.intro().state() == BossIntro::kWaiting; }, 2000));
    b.game().step();
    b.parts.tabButton->get<Button>()->press();

    // Nothing has stepped since the tap, so the landing must have been counted while the intro
    // ran.
    EXPECT_TRUE(b.hacker().canJump());
    const float y = b.level.position().y;
    jump.press();
    b.game().stepSeconds(0.2f);
    EXPECT_GT(b.level.position().y, y + 0.5f);
}

}  // namespace
}  // namespace sr
