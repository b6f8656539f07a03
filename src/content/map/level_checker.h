#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "content/map/prefab_registry.h"

namespace sr {

// Every .tmj file in `folder`, sorted by name.
std::vector<std::filesystem::path> levelFilesIn(const std::filesystem::path& folder);

// Reads and builds each level into a scene of its own without running it, then applies the
// registry's rules. Returns every problem, one line each; none means every level is sound.
std::vector<std::string> checkLevels(const std::vector<std::filesystem::path>& files, const PrefabRegistry& registry);

// `sparkrun --check-levels [FILES]`: checks FILES (by default every level in assets/levels)
// with the game's prefabs, prints each problem and a summary line to `out`, and returns 0
// when every level is sound, 1 otherwise.
int runLevelChecker(const std::vector<std::string>& files, std::ostream& out);

}  // namespace sr
