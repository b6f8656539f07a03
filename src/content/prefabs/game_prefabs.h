#pragma once
#include "content/map/prefab_registry.h"

namespace sr {

// Every prefab, fixed part and checker rule of the game: the one place where each subsystem's
// register function is called.
PrefabRegistry gamePrefabs();

}  // namespace sr
