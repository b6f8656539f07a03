#pragma once
#include <string>

#include "content/map/prefab_registry.h"

namespace sr::rules {

// The level holds exactly one object of `type` (the hacker's start, the goal device).
PrefabRegistry::LevelRule exactlyOne(std::string type);

// An object of `markerType` stands on each side of the object, overlapping it in height
// (turn markers at both ends of a walker's route).
PrefabRegistry::ObjectRule markersOnBothSides(std::string markerType);

// The object has at least `minimum` references `prefix`1, `prefix`2, ... (a mover's waypoints).
PrefabRegistry::ObjectRule atLeastReferences(std::string prefix, int minimum);

}  // namespace sr::rules
