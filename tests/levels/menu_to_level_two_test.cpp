#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "core/saved_keys.h"
#include "ending/goal_device.h"
#include "harness/test_game.h"
#include "platform/physics.h"
#include "platform/replay.h"
#include "platform/ui.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

template <class T>
T* find(Scene& s) {
    for (auto& o : s.objects())
        if (!o->destroyPending())
            if (T* c = o->get<T>()) return c;
    return nullptr;
}

// The whole way in through the game's own scene list: the menu opens, its intro story is
// skipped, start and the first level button load level 1 behind the loading screen, the
// hacker reaches the goal, and the completion panel's next button loads level 2.
TEST(MenuToLevelTwo, StartLevelButtonAndTheCompletionPanelsNextButton) {
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(0, gameScenes(levels));
    auto tapOnScreen = [&](const std::string& name) {
        ASSERT_TRUE(t.stepUntil([&] { return findButton(t.scene(), name) != nullptr; }, 300))
            << name << " never showed";
        Button& b = *findButton(t.scene(), name);
        b.press();
        b.release();
    };

    tapOnScreen("skip");
    t.step();
    tapOnScreen("start");
    t.step();
    tapOnScreen("level1");
    ASSERT_TRUE(t.stepUntil([&] { return t.game.sceneIndex() == 1; }, 600)) << "level 1 never loaded";
    ASSERT_FALSE(levels.takeFailure());
    EXPECT_EQ(t.prefs.get(keys::levelsayisi), 1);

    hacker_script& hacker = *find<hacker_script>(t.scene());
    GoalDevice& goal = *find<GoalDevice>(t.scene());
    t.step(5);
    // Set down just left of the device, running into it.
    hacker.object().setPosition(goal.object().position() + Vec3(-3, 0, 0));
    hacker.object().get<Body>()->setVelocity({0, 0});
    findButton(t.scene(), "right")->press();
    ASSERT_TRUE(t.stepUntil([&] { return goal.completing(); }, 300));
    findButton(t.scene(), "right")->release();
    EXPECT_EQ(t.prefs.get(keys::levelsayisi), 2);
    EXPECT_TRUE(t.prefs.has(starKey(1)));

    tapOnScreen("next");
    ASSERT_TRUE(t.stepUntil([&] { return t.game.sceneIndex() == 2; }, 600)) << "level 2 never loaded";
    ASSERT_FALSE(levels.takeFailure());
    t.step();
    EXPECT_NE(find<hacker_script>(t.scene()), nullptr);
    EXPECT_EQ(t.prefs.get(keys::levelsayisi), 2);
}

}  // namespace
}  // namespace sr
