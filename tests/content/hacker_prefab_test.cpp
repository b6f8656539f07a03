/*
 * Plays the hacker prefab in a small level through its on-screen buttons, as a player would. One
 * test measures a jump at a run; the other checks the state and button handlers it starts with.
 */
#include "content/prefabs/hacker_prefab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "player/hacker_idle.h"
#include "player/hacker_level.h"

namespace sr {
namespace {

using test::HackerLevel;

// The body's tuning sets the shape of a jump: about 4 units up, about 8 along at full run.
TEST(HackerPrefab, AJumpAtFullRunRisesAboutFourAndCarriesAboutEight) {
    HackerLevel level;
    ASSERT_TRUE(level.settle());
    level.button(level.display.controls.right).press();
    // Ten steps of running bring it up to speed before the take-off point is noted.
    level.game.step(10);
    const Vec3 from = level.position();
    level.button(level.display.controls.jump).press();
    float top = from.y;
    // First wait until it has left the ground, or the second wait would end at once while it still
    // stands there. Both waits record the highest point.
    ASSERT_TRUE(level.game.stepUntil(
        [&] {
            top = std::max(top, level.position().y);
            return !level.hacker().canJump();
        },
        10));
    ASSERT_TRUE(level.game.stepUntil(
        [&] {
            top = std::max(top, level.position().y);
            return level.hacker().canJump();
        },
        300));
    EXPECT_NEAR(top - from.y, 4, 0.4f);
    EXPECT_NEAR(level.position().x - from.x, 8, 0.8f);
}

TEST(HackerPrefab, StartsFacingRightWithTheIdleFrameAndItsHandlersBound) {
    HackerLevel level;
    // Both press and release are bound here, whereas jump and shock act on the press alone.
    for (const Ref<Object>* b : {&level.display.controls.left, &level.display.controls.right})
        EXPECT_EQ(level.button(*b).onPress.size() + level.button(*b).onRelease.size(), 2u);
    for (const Ref<Object>* b : {&level.display.controls.jump, &level.display.controls.shock}) {
        EXPECT_EQ(level.button(*b).onPress.size(), 1u);
        EXPECT_TRUE(level.button(*b).onRelease.empty());
    }
    EXPECT_EQ(level.hackerObject().localScale().x, 1);
    EXPECT_EQ(level.hackerObject().tag, "hacker");
    EXPECT_FALSE(level.hackerObject().get<hackerIdle>()->enabled());
}

}  // namespace
}  // namespace sr
