#pragma once
#include <filesystem>

#include "platform/game.h"

namespace sr {

class LevelScenes;

// The builder of the whole scene list: scene 0 is the main menu, built by code; scenes 1 to
// 30 come from their level files. `levels` must outlive the game that uses the builder.
// With `map`, the scene of that file's index is built from it instead (a level being edited).
Game::SceneBuilder gameScenes(LevelScenes& levels, std::filesystem::path map = {});

}  // namespace sr
