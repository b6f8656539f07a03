#pragma once
#include "platform/math.h"

namespace sr {

// The movers' route rule without a scene: 0, 1, ..., n-1, n-2, ..., 0, 1, ... Each leg keeps the
// heading it had when it began; a waypoint counts as reached when the mover stood within
// `kArrival` of it before the step's move. The running mover and the level checker's trace
// both step by it, so the checker sees where the mover really goes.
struct WaypointRoute {
    static constexpr float kArrival = 0.5f;

    int mesafesayaci = 0;       // the waypoint headed for
    Vec3 mesafe;                // the leg's heading
    bool mesafekontrol = true;  // a new leg begins on the next step
    bool ileriyadageri = true;  // heading towards higher waypoints

    // Moves `position` by `distance` towards `target`; true when the target was reached.
    bool step(Vec3& position, Vec3 target, float distance);
    // After reaching a waypoint: the next of `count`, out to the last and back.
    void next(int count);
};

}  // namespace sr
