/*
 * Moves an object along waypoints taken from its own children. Set-up collects them; a fixed step
 * then lets the route compute the new position, writes it back and, on arrival, picks the next
 * target and the facing.
 */
#include "hazards/waypoint_mover.h"

#include "platform/game.h"

namespace sr {

void WaypointMover::setup() {
    // Each child handed on leaves the list, so taking child 0 every time keeps the scene's order.
    const std::size_t n = object().children().size();
    noktalar.clear();
    for (std::size_t i = 0; i < n; ++i) {
        Object* waypoint = object().child(0);
        noktalar.emplace_back(waypoint);
        // Left as children, the waypoints would move with the mover and never be reached.
        waypoint->setParent(object().parent(), true);
    }
}

void WaypointMover::fixedStep() {
    noktalarailerle(game().time().delta());
    if (traits_.spin != 0) object().setLocalRotation(object().localRotation() + traits_.spin);
}

void WaypointMover::noktalarailerle(float dt) {
    if (noktalar.size() < 2) return;
    const Object* target = noktalar[static_cast<std::size_t>(route_.mesafesayaci)].get();
    if (!target) return;
    Vec3 at = object().position();
    const bool reached = route_.step(at, target->position(), dt * traits_.speed);
    object().setPosition(at);
    if (!reached) return;

    arrived();
    route_.next(static_cast<int>(noktalar.size()));
    // This must follow next(), which may just have reversed the heading.
    object().setLocalScale(route_.ileriyadageri ? traits_.forwardScale : traits_.backScale);
}

}  // namespace sr
