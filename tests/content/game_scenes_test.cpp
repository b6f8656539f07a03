/*
 * Checks that scene 0 is built as the menu with no level file at hand, while scene 7 is looked up
 * as 07.tmj in the level folder.
 */
#include "content/scenes/game_scenes.h"

#include <gtest/gtest.h>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "harness/test_game.h"
#include "menu/anamenuyonetici.h"

namespace sr {
namespace {

bool hasMenu(Scene& scene) {
    for (auto& o : scene.objects())
        if (o->get<anamenuyonetici>()) return true;
    return false;
}

TEST(GameScenes, SceneZeroIsTheMenuAndTheOthersComeFromTheirFiles) {
    // The folder is not meant to exist, so a scene read from it reports a failure.
    LevelScenes levels(std::filesystem::temp_directory_path() / "sparkrun-no-levels", gamePrefabs());
    test::TestGame t(0, gameScenes(levels));
    EXPECT_TRUE(hasMenu(t.scene()));
    EXPECT_FALSE(levels.takeFailure());

    t.game.openScene(7);
    EXPECT_FALSE(hasMenu(t.scene()));
    const auto failure = levels.takeFailure();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("07.tmj"), std::string::npos) << *failure;
}

}  // namespace
}  // namespace sr
