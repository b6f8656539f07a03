#pragma once
#include "content/map/prefab_registry.h"

namespace sr {

// The level display as a fixed part of every level (published as "display", its parts in
// the LevelDisplayParts of that object), the hacker's start as the point type "hacker"
// (published as "hacker") and the rule that a level has exactly one of them.
void registerPlayerPrefabs(PrefabRegistry& registry);

}  // namespace sr
