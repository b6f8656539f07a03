#pragma once
#include <vector>

#include "hazards/waypoint_route.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// What sets one waypoint mover apart from the others.
struct MoverTraits {
    float speed;        // units per second
    float spin;         // degrees added on every fixed step
    Vec3 forwardScale;  // local scale while heading towards higher waypoints
    Vec3 backScale;     // and back towards lower ones
};

namespace movers {
inline constexpr MoverTraits platform{5, 0, {-1, 1, 1}, {1, 1, 1}};
inline constexpr MoverTraits lift{5, 0, {-1, 1, 1}, {1, 1, 1}};
inline constexpr MoverTraits saw{5, 5, {-1, 1, 1}, {1, 1, 1}};
inline constexpr MoverTraits snowball{8, 25, {-1.5f, 2.5f, 3}, {1.5f, 2.5f, 3}};
}  // namespace movers

// Travels back and forth along its waypoints: 0, 1, ..., n-1, n-2, ..., 0, 1, ... for ever.
// The waypoints are the mover's own children in the scene; at set-up they are handed to the
// mover's parent so that they stay put while it travels. With fewer than two waypoints there is
// no route, and the mover stays where it is (a saw or snowball still spins there).
class WaypointMover : public Behaviour {
public:
    void setup() override;
    void fixedStep() override;

    const std::vector<Ref<Object>>& waypoints() const { return noktalar; }
    int target() const { return route_.mesafesayaci; }
    bool headingForward() const { return route_.ileriyadageri; }

protected:
    explicit WaypointMover(const MoverTraits& traits) : traits_(traits) {}
    // Told of every arrival at a waypoint, before the next target is chosen.
    virtual void arrived() {}

private:
    void noktalarailerle(float dt);

    const MoverTraits& traits_;
    std::vector<Ref<Object>> noktalar;
    WaypointRoute route_;
};

}  // namespace sr
