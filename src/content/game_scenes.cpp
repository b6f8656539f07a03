/*
 * Sends scene 0 to the main menu and other scenes to `levels`, which is captured by reference and
 * must outlive the returned builder.
 */
#include "content/game_scenes.h"

#include "content/level_scenes.h"
#include "content/main_menu.h"

namespace sr {

Game::SceneBuilder gameScenes(LevelScenes& levels) {
    return [&levels](Scene& scene) {
        if (scene.index() == 0) buildMainMenu(scene);
        else levels.build(scene);
    };
}

}  // namespace sr
