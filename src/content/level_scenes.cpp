/*
 * Finds the map file of a scene, reads it and builds the level from the registry it owns. A
 * LevelError does not leave buildFrom: it is logged and kept as text until takeFailure collects
 * it.
 */
#include "content/level_scenes.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include "content/level_builder.h"
#include "content/level_error.h"
#include "content/tiled_reader.h"
#include "platform/game.h"

namespace sr {

std::filesystem::path defaultLevelFolder() { return std::filesystem::path(SPARKRUN_ASSETS_DIR) / "levels"; }

std::filesystem::path levelFile(const std::filesystem::path& folder, int sceneIndex) {
    // Scene 7 becomes "07.tmj"; the two-digit form is what sceneIndexForFile accepts in return.
    char name[16];
    std::snprintf(name, sizeof name, "%02d.tmj", sceneIndex);
    return folder / name;
}

int sceneIndexForFile(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    // Exactly two digits are required, so stoi cannot throw. The casts matter because isdigit is
    // undefined for negative char values.
    if (file.extension() == ".tmj" && stem.size() == 2 && std::isdigit(static_cast<unsigned char>(stem[0])) &&
        std::isdigit(static_cast<unsigned char>(stem[1]))) {
        const int n = std::stoi(stem);
        if (n >= 1 && n < Game::kSceneCount) return n;
    }
    // Other names, and numbers outside the range such as "00", count as level 1.
    return 1;
}

LevelScenes::LevelScenes(std::filesystem::path folder, PrefabRegistry registry)
    : folder_(std::move(folder)), registry_(std::move(registry)) {}

void LevelScenes::build(Scene& scene) { buildFrom(levelFile(folder_, scene.index()), scene); }

void LevelScenes::buildFrom(const std::filesystem::path& file, Scene& scene) {
    // Other exception types pass through. After a failure the scene may hold whatever was built
    // before the error.
    try {
        buildLevel(readLevelMap(file), registry_, scene);
    } catch (const LevelError& e) {
        scene.game().log().error(e.what());
        failure_ = e.what();
    }
}

// Empties the stored text as it returns it, so a failure is handed out once.
std::optional<std::string> LevelScenes::takeFailure() { return std::exchange(failure_, std::nullopt); }

}  // namespace sr
