#include <gtest/gtest.h>

#include <string>

#include "platform/sprite.h"
#include "player/hacker_level.h"

namespace sr {
namespace {

using test::HackerLevel;

std::string shown(HackerLevel& level) { return level.hackerObject().get<SpriteDrawer>()->sprite.name; }

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Each loop keeps its own counter: back on the ground after walking, the idle loop goes on
// from the frame after the last one it showed.
TEST(HackerAnimation, LoopsResumeWhereTheyStopped) {
    HackerLevel level;
    ASSERT_TRUE(level.settle());
    ASSERT_TRUE(level.game.stepUntil([&] { return shown(level) == "hacker/idle/3"; }, 200));

    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return startsWith(shown(level), "hacker/walk/"); }, 20));
    EXPECT_EQ(shown(level), "hacker/walk/0");
    level.game.step(10);
    level.button(level.display.controls.right).release();
    ASSERT_TRUE(level.game.stepUntil([&] { return startsWith(shown(level), "hacker/idle/"); }, 20));
    EXPECT_EQ(shown(level), "hacker/idle/4");
}

// Rising and falling loops belong to jumps; walking off a ledge keeps the ground loops.
TEST(HackerAnimation, AirLoopsOnlyAfterAJump) {
    auto ledge = [](Scene& s) { HackerLevel::box(s, tags::yer, {-2.5f, 1.5f}, {15, 3}); };
    HackerLevel level(2, ledge, {3, 3 + HackerLevel::kStandY, 0});
    ASSERT_TRUE(level.settle());
    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.body().velocity().y < -2; }, 200));
    level.game.step(2);
    EXPECT_TRUE(startsWith(shown(level), "hacker/walk/")) << shown(level);

    ASSERT_TRUE(level.settle());
    level.button(level.display.controls.jump).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return startsWith(shown(level), "hacker/rise/"); }, 20));
    ASSERT_TRUE(level.game.stepUntil([&] { return startsWith(shown(level), "hacker/fall/"); }, 200));
    EXPECT_LE(level.body().velocity().y, 0);
}

}  // namespace
}  // namespace sr
