/*
 * Plays the three boss levels from their level files to completion, using the on-screen buttons
 * and stomps placed by hand. The goal device starts active, is hidden by the time the intro waits
 * for the tap, and comes back when the boss dies. The boss object and the barrier start inactive
 * and appear together, at which point the hacker's script is switched off. The boss script itself
 * stays disabled until the continue button is pressed, so stomps only begin after that.
 */
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_combat.h"
#include "bosses/boss_intro.h"
#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "ending/goal_device.h"
#include "harness/test_game.h"
#include "platform/physics.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

// Returns the first match in scene order, or null when there is none. Inactive objects are
// searched too, which is how the boss is found before it appears.
template <class T>
T* find(Scene& s) {
    for (auto& o : s.objects())
        if (T* c = o->get<T>()) return c;
    return nullptr;
}

using test::named;

struct SandboxCase {
    const char* file;
    int scene;
};

class BossSandbox : public ::testing::TestWithParam<SandboxCase> {};

// Each boss sandbox from its file: the hacker runs into the arena, the boss walks in, the tap
// starts the fight, and stomps on its head end it and complete the level. The test drops the
// hacker onto the head and holds it out of the way between stomps.
TEST_P(BossSandbox, PlaysFromTheArenaToTheCompletedLevel) {
    const SandboxCase& c = GetParam();
    const auto file = defaultLevelFolder() / c.file;
    ASSERT_EQ(sceneIndexForFile(file), c.scene);
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(c.scene, [&](Scene& s) { levels.buildFrom(file, s); });
    // Checked before the lookups below, whose results are dereferenced without a null test.
    ASSERT_FALSE(levels.takeFailure());
    // The saved level starts at this scene, so completing it must raise the number by one, from 10
    // to 11 for the goblin.
    t.prefs.set(keys::levelsayisi, c.scene);

    BossCombat& boss = *find<BossCombat>(t.scene());
    BossIntro& intro = *find<BossIntro>(t.scene());
    hacker_script& hacker = *find<hacker_script>(t.scene());
    GoalDevice& goal = *find<GoalDevice>(t.scene());
    Object& barrier = *named(t.scene(), "barrier");
    EXPECT_FALSE(boss.object().activeSelf());
    EXPECT_FALSE(barrier.activeSelf());
    EXPECT_FALSE(boss.enabled());
    EXPECT_TRUE(goal.object().activeSelf());

    named(t.scene(), "right")->get<Button>()->press();
    ASSERT_TRUE(t.stepUntil([&] { return boss.object().activeSelf(); }, 300));
    EXPECT_TRUE(barrier.activeSelf());
    EXPECT_FALSE(hacker.enabled());
    ASSERT_TRUE(t.stepUntil([&] { return intro.state() == BossIntro::kWaiting; }, 600));
    EXPECT_FALSE(goal.object().activeSelf());
    // The button was held through the whole intro; it is let go so that the run is not still
    // pressed when the fight starts.
    named(t.scene(), "right")->get<Button>()->release();
    t.step();
    named(t.scene(), "continue")->get<Button>()->press();
    EXPECT_TRUE(boss.enabled());
    EXPECT_TRUE(named(t.scene(), "bossImage")->activeSelf());

    Object& h = hacker.object();
    // The cap of 20 keeps the loop finite if the bar never empties.
    for (int stomp = 0; stomp < 20 && boss.canBoss > 0; ++stomp) {
        const Vec3 b = boss.object().position();
        h.setPosition({b.x, b.y + 4.5f, 0});
        // Without this the hacker would start the drop with the speed left from before.
        h.get<Body>()->setVelocity({0, 0});
        const float health = boss.canBoss;
        ASSERT_TRUE(t.stepUntil([&] { return boss.canBoss < health; }, 200)) << "stomp " << stomp;
        // It waits out the blink held high above the soldier's line of fire.
        ASSERT_TRUE(t.stepUntil(
            [&] {
                // Gravity acts in every frame, so the position and the velocity are set again each
                // time the condition is polled.
                h.setPosition({b.x - 12, b.y + 10, 0});
                h.get<Body>()->setVelocity({0, 0});
                // The finishing hit starts no blink, so an empty bar ends the wait as well.
                return !boss.hurt || boss.canBoss <= 0;
            },
            400));
    }
    ASSERT_LE(boss.canBoss, 0);
    ASSERT_TRUE(t.stepUntil([&] { return goal.completing(); }, 10));
    EXPECT_TRUE(goal.object().activeSelf());
    EXPECT_EQ(hacker.can, 1) << "the fight was won without a touch of the receiver";
    EXPECT_EQ(t.prefs.get(keys::levelsayisi), c.scene + 1);
    EXPECT_TRUE(t.prefs.has(starKey(c.scene)));
    t.stepSeconds(c.scene == 30 ? 61.0f : 3.2f);
    EXPECT_TRUE(named(t.scene(), "denemeler")->activeSelf());
    if (c.scene == 30) {
        EXPECT_EQ(t.prefs.get(keys::bitti), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BossSandbox,
                         ::testing::Values(SandboxCase{"00-goblin-scene10.tmj", 10},
                                           SandboxCase{"00-soldier-scene20.tmj", 20},
                                           SandboxCase{"00-knight-scene30.tmj", 30}),
                         [](const auto& test) { return "Scene" + std::to_string(test.param.scene); });

}  // namespace
}  // namespace sr
