#pragma once
#include "content/map/prefab_registry.h"

namespace sr {

// Fixed parts of every level: the level manager with its loading screen (published as
// "levelManager"), bound to the death menu's buttons; the pause controller with its pause
// panel ("pauseController"), bound to the display's pause button; the season's stopwatch
// with its label ("stopwatch"). The map object "tips" adds the four tip panels of a spring
// level, which hold its stopwatch until the last is closed.
void registerLevelFlowPrefabs(PrefabRegistry& registry);

}  // namespace sr
