#pragma once
#include "content/map/prefab_registry.h"

namespace sr {

// The menu's part in every level: the display's music button switches the level music.
// The map property "muzikButonu" names the variant (default "ackapamuzik").
void registerMenuPrefabs(PrefabRegistry& registry);

}  // namespace sr
