#pragma once
#include "content/map/prefab_registry.h"

namespace sr {

// The three bosses ("goblin", "soldier", "knight": the point where the boss stands, right of
// its intro's stop line) and their arena triggers ("arena": a rectangle naming its `boss` and
// its `barrier`, a terrain rectangle of the boss's barrier kind). The boss display is
// published as "bossImage". The checker asks for one arena per boss, left of it.
void registerBossPrefabs(PrefabRegistry& registry);

}  // namespace sr
