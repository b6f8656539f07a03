#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "content/map/prefab_registry.h"

namespace sr {

class Scene;

// assets/levels: the level files of the scene list, NN.tmj for scene NN.
std::filesystem::path defaultLevelFolder();
// `folder`/NN.tmj, "01.tmj" to "30.tmj".
std::filesystem::path levelFile(const std::filesystem::path& folder, int sceneIndex);
// The scene index a level file is built for: NN for NN.tmj, NN for a file whose name ends in
// "-sceneNN" (a sandbox of another season: "00-sandbox-scene20.tmj"), and 1 for any other file
// (sandboxes, test maps), so that those play as a spring level.
int sceneIndexForFile(const std::filesystem::path& file);

// Builds level scenes from their files for the game's scene builder. A broken file leaves its
// scene empty, writes the error to the game's log and keeps it for takeFailure(), so that the
// app shell can show the menu (or, headless, exit with the message) instead of playing a
// partial level.
class LevelScenes {
public:
    LevelScenes(std::filesystem::path folder, PrefabRegistry registry);

    // Builds scene `scene.index()` (1 to 30) from its file.
    void build(Scene& scene);
    // Builds `file` into the scene whatever its index (the sandbox, a level being edited).
    void buildFrom(const std::filesystem::path& file, Scene& scene);
    // The error of the last broken level, once; nothing when every build went well since.
    std::optional<std::string> takeFailure();

private:
    std::filesystem::path folder_;
    PrefabRegistry registry_;
    std::optional<std::string> failure_;
};

}  // namespace sr
