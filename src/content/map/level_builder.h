#pragma once
#include <string>
#include <vector>

#include "content/map/level_map.h"
#include "content/map/prefab_registry.h"

namespace sr {

class Scene;

// Builds a level into a fresh scene: the registry's fixed parts, then every map object through
// the prefab of its type, then the wiring steps, in that order. An unknown type, a shape the
// prefab does not take, a missing, ill-typed or unused property or a failed wiring throws
// LevelError; the scene is emptied first, so a level is built whole or not at all. The
// created hooks are left to the caller (Game runs them after its scene builder).
void buildLevel(const LevelMap& map, const PrefabRegistry& registry, Scene& scene);
// Builds the level as buildLevel does and applies the registry's checker rules: every load and
// the checker hold a level to the same rules. Returns every problem, the build's first; a level
// with any leaves the scene as it was.
std::vector<std::string> buildCheckedLevel(const LevelMap& map, const PrefabRegistry& registry, Scene& scene);

}  // namespace sr
