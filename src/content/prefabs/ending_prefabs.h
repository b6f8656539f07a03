#pragma once
#include "content/map/prefab_registry.h"

namespace sr {

// The level's goal device ("goal", every level but the last) and the final level's device
// ("finalGoal", level 30 only), each published as "goal" with its fireworks and completion
// panel. The checker asks for exactly one of them in every level.
void registerEndingPrefabs(PrefabRegistry& registry);

}  // namespace sr
