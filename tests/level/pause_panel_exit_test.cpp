#include <gtest/gtest.h>

#include <string>

#include "camera/altin_script.h"
#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "core/saved_keys.h"
#include "harness/test_game.h"
#include "platform/replay.h"
#include "platform/ui.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

template <class T>
T* findActive(Scene& s) {
    for (auto& o : s.objects())
        if (!o->destroyPending() && o->activeInHierarchy())
            if (T* c = o->get<T>()) return c;
    return nullptr;
}

// Gold reaches the store only at death, capture, the goal and a boss's defeat: a coin picked
// up in a real level that is then left through the pause panel, by its retry or its menu
// button, is lost with the level.
TEST(PausePanelExit, LeavesTheGoldSavedWhenTheLevelBegan) {
    for (const std::string way : {"retry", "menu"}) {
        LevelScenes levels(defaultLevelFolder(), gamePrefabs());
        const Game::SceneBuilder build = gameScenes(levels);
        int built = 0;
        test::TestGame t(0, [&](Scene& s) {
            ++built;
            build(s);
        });
        t.step();
        t.game.loadScene(3);
        t.step(3);
        ASSERT_EQ(t.game.sceneIndex(), 3);
        const std::int32_t saved = t.prefs.get(keys::altin);

        hacker_script& hacker = *findActive<hacker_script>(t.scene());
        altin_script* coin = findActive<altin_script>(t.scene());
        ASSERT_NE(coin, nullptr);
        hacker.object().setPosition(coin->object().position());
        t.step(10);
        ASSERT_EQ(hacker.kayitlialtin, saved + 1) << "the coin was picked up";

        for (const std::string& name : {std::string("pause"), way}) {
            Button* b = findButton(t.scene(), name);
            ASSERT_NE(b, nullptr) << name;
            b->press();
            b->release();
        }
        const int levelBuilds = built;
        ASSERT_TRUE(t.stepUntil([&] { return built > levelBuilds; }, 600)) << way;
        t.step();
        EXPECT_EQ(t.game.sceneIndex(), way == "menu" ? 0 : 3);
        EXPECT_EQ(t.prefs.get(keys::altin), saved) << way;
        EXPECT_EQ(t.game.time().timeScale(), 1) << way;
    }
}

}  // namespace
}  // namespace sr
