#pragma once
#include <vector>

#include "hazards/waypoint_mover.h"
#include "platform/math.h"

namespace sr {

// Where a mover with `traits` stands after each fixed step of `stepTime`, starting at `start`
// (itself the first entry), by the movers' route rule: first to waypoint 0, then out to the
// last waypoint and back, `roundTrips` times. For checking a route without running the level;
// empty with fewer than two waypoints, where a mover does not travel.
std::vector<Vec2> traceRoute(Vec2 start, const std::vector<Vec2>& waypoints, const MoverTraits& traits, float stepTime,
                             int roundTrips = 2);

}  // namespace sr
