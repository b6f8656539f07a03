#include "hazards/route_trace.h"

namespace sr {

std::vector<Vec2> traceRoute(Vec2 start, const std::vector<Vec2>& waypoints, const MoverTraits& traits, float stepTime,
                             int roundTrips) {
    const int n = static_cast<int>(waypoints.size());
    if (n < 2) return {};
    const int arrivals = 1 + roundTrips * 2 * (n - 1);
    // A straight leg always brings the mover within reach of its waypoint; the cap only guards
    // against a step too short to get anywhere.
    constexpr std::size_t kMostSteps = 1'000'000;

    std::vector<Vec2> at{start};
    Vec3 position(start);
    WaypointRoute route;
    for (int arrived = 0; arrived < arrivals && at.size() < kMostSteps;) {
        const Vec3 target(waypoints[static_cast<std::size_t>(route.mesafesayaci)]);
        const bool reached = route.step(position, target, stepTime * traits.speed);
        at.push_back(position.xy());
        if (!reached) continue;
        ++arrived;
        route.next(n);
    }
    return at;
}

}  // namespace sr
