#pragma once
#include <string>

#include "content/map/prefab_registry.h"

namespace sr::rules {

// The level holds exactly one object of `type` (the hacker's start, the goal device).
PrefabRegistry::LevelRule exactlyOne(std::string type);

// An object of `markerType` stands on each side of the object, overlapping it in height
// (turn markers at both ends of a walker's route).
PrefabRegistry::ObjectRule markersOnBothSides(std::string markerType);

// The object's top, where the hacker can stand, lies where the camera shows him with room
// above for a jump (content/map/camera_view.h). A top above the highest view is a wall's that
// rises out of sight.
PrefabRegistry::ObjectRule topInView();

// A rectangle of ground or water more than 2 thick (polygons are not drawn) is fill: it reaches below the lowest view or rests on other
// fill, so that no empty band shows under it when the hacker sinks and the camera follows him
// down. Ledges, bridges and roofs are thinner.
PrefabRegistry::ObjectRule fillBelowLowestView();

// The map property "cameraOffsetY" (the camera's height above the hacker's centre).
float cameraOffsetY(const LevelMap& map);

// The object has at least `minimum` references `prefix`1, `prefix`2, ... (a mover's waypoints).
PrefabRegistry::ObjectRule atLeastReferences(std::string prefix, int minimum);

}  // namespace sr::rules
