/*
 * Chooses a scene's builder by its index: the menu first, then the given map, then the level's own
 * file.
 */
#include "content/scenes/game_scenes.h"

#include "content/scenes/level_scenes.h"
#include "content/scenes/main_menu.h"

namespace sr {

Game::SceneBuilder gameScenes(LevelScenes& levels, std::filesystem::path map) {
    // No scene has index -1, so without a map the second branch is never taken.
    const int mapScene = map.empty() ? -1 : sceneIndexForFile(map);
    return [&levels, map = std::move(map), mapScene](Scene& scene) {
        if (scene.index() == 0)
            buildMainMenu(scene);
        else if (scene.index() == mapScene)
            levels.buildFrom(map, scene);
        else
            levels.build(scene);
    };
}

}  // namespace sr
