#include "hazards/waypoint_mover.h"

#include <cmath>

#include "platform/game.h"

namespace sr {

namespace {
float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
}  // namespace

void WaypointMover::setup() {
    // Each child handed on leaves the list, so taking child 0 every time keeps the scene's order.
    const std::size_t n = object().children().size();
    noktalar.clear();
    for (std::size_t i = 0; i < n; ++i) {
        Object* waypoint = object().child(0);
        noktalar.emplace_back(waypoint);
        waypoint->setParent(object().parent(), true);
    }
}

void WaypointMover::fixedStep() {
    noktalarailerle(game().time().delta());
    if (traits_.spin != 0) object().setLocalRotation(object().localRotation() + traits_.spin);
}

void WaypointMover::noktalarailerle(float dt) {
    if (noktalar.size() < 2) return;
    const Object* target = noktalar[static_cast<std::size_t>(mesafesayaci)].get();
    if (!target) return;
    const Vec3 at = object().position();
    const Vec3 towards = target->position() - at;
    const float d = length(towards);
    if (mesafekontrol) {
        mesafe = d > 0 ? towards * (1 / d) : Vec3{};
        mesafekontrol = false;
    }
    object().setPosition(at + mesafe * (dt * traits_.speed));
    if (!(d < kArrival)) return;

    mesafekontrol = true;
    arrived();
    const int last = static_cast<int>(noktalar.size()) - 1;
    if (mesafesayaci == last) {
        ileriyadageri = false;
        object().setLocalScale(traits_.backScale);
        --mesafesayaci;
    } else if (mesafesayaci != 0) {
        object().setLocalScale(ileriyadageri ? traits_.forwardScale : traits_.backScale);
        mesafesayaci += ileriyadageri ? 1 : -1;
    } else {
        ileriyadageri = true;
        object().setLocalScale(traits_.forwardScale);
        mesafesayaci = 1;
    }
}

}  // namespace sr
