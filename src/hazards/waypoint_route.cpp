/*
 * Holds the route arithmetic: step moves along a heading fixed at the leg's start, and next picks
 * the following index once step reports arrival.
 */
#include "hazards/waypoint_route.h"

#include <cmath>

namespace sr {

bool WaypointRoute::step(Vec3& position, Vec3 target, float distance) {
    const Vec3 towards = target - position;
    const float d = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
    if (mesafekontrol) {
        // Already on the target, the heading is zero, which avoids dividing by zero.
        mesafe = d > 0 ? towards * (1 / d) : Vec3{};
        mesafekontrol = false;
    }
    position = position + mesafe * distance;
    if (!(d < kArrival)) return false;
    mesafekontrol = true;
    return true;
}

// Needs a count of at least 2: with 1, index 0 would drop to -1. With 3, the order is 0, 1, 2, 1,
// 0.
void WaypointRoute::next(int count) {
    if (mesafesayaci == count - 1) {
        ileriyadageri = false;
        --mesafesayaci;
    } else if (mesafesayaci != 0) {
        mesafesayaci += ileriyadageri ? 1 : -1;
    } else {
        ileriyadageri = true;
        mesafesayaci = 1;
    }
}

}  // namespace sr
