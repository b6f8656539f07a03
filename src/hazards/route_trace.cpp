#include "hazards/route_trace.h"

#include <cmath>

namespace sr {

// Mirrors WaypointMover::noktalarailerle step for step, in the same float arithmetic, so the
// trace lands exactly where the mover does (tests/hazards/route_trace_test.cpp holds them together).
std::vector<Vec2> traceRoute(Vec2 start, const std::vector<Vec2>& waypoints, const MoverTraits& traits, float stepTime,
                             int roundTrips) {
    const int n = static_cast<int>(waypoints.size());
    if (n < 2) return {};
    const int arrivals = 1 + roundTrips * 2 * (n - 1);
    // Arrival needs the mover within reach of each waypoint, which a straight leg always brings;
    // the cap only guards against a step too short to get anywhere.
    constexpr std::size_t kMostSteps = 1'000'000;

    std::vector<Vec2> at{start};
    Vec3 position(start);
    Vec3 heading;
    bool newLeg = true, forward = true;
    int target = 0;
    for (int arrived = 0; arrived < arrivals && at.size() < kMostSteps;) {
        const Vec3 towards = Vec3(waypoints[static_cast<std::size_t>(target)]) - position;
        const float d = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
        if (newLeg) {
            heading = d > 0 ? towards * (1 / d) : Vec3{};
            newLeg = false;
        }
        position = position + heading * (stepTime * traits.speed);
        at.push_back(position.xy());
        if (!(d < WaypointMover::kArrival)) continue;
        ++arrived;
        newLeg = true;
        if (target == n - 1) {
            forward = false;
            --target;
        } else if (target != 0) {
            target += forward ? 1 : -1;
        } else {
            forward = true;
            target = 1;
        }
    }
    return at;
}

}  // namespace sr
