#include <gtest/gtest.h>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "harness/test_game.h"
#include "platform/physics_fixtures.h"

namespace sr {
namespace {

// The sandbox's terrain as the real physics sees it: solid ground and stones to stand on,
// a push-down zone that a body passes through as a trigger.
class SandboxPhysics : public ::testing::Test {
protected:
    SandboxPhysics() : levels(defaultLevelFolder(), gamePrefabs()) {
        t.game.time().setFixedDelta(test::kStep);
        levels.buildFrom(defaultLevelFolder() / "00-sandbox.tmj", t.scene());
        t.ready();
    }
    LevelScenes levels;
    test::TestGame t{1};
};

TEST_F(SandboxPhysics, ARunnerLandsOnTheGroundAndOnAStone) {
    Object& onGround = test::makeRunner(t.scene(), {5, 6});
    auto& groundLog = onGround.add<test::ContactLog>();
    Object& onStone = test::makeRunner(t.scene(), {20.5f, 6});
    auto& stoneLog = onStone.add<test::ContactLog>();
    t.ready();
    t.step(150, test::kStep);
    // The ground's top is at y 2 and the stone's at y 3; the runner is 2 tall.
    EXPECT_NEAR(onGround.position().y, 3, 0.05f);
    EXPECT_EQ(groundLog.touching("yer"), 1);
    EXPECT_NEAR(onStone.position().y, 4, 0.05f);
    EXPECT_EQ(stoneLog.touching("tas"), 1);
}

TEST_F(SandboxPhysics, ARunnerFallsThroughThePushDownZoneAsATrigger) {
    Object& runner = test::makeRunner(t.scene(), {43, 12});
    auto& log = runner.add<test::ContactLog>();
    t.ready();
    t.step(100, test::kStep);
    ASSERT_GE(log.count(ContactPhase::Begin, "deneme"), 1);
    EXPECT_TRUE(log.entries.front().trigger);
    EXPECT_LT(runner.position().y, 4) << "the zone should not hold the runner up";
}

}  // namespace
}  // namespace sr
