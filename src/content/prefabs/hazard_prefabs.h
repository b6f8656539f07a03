#pragma once
#include <vector>

#include "content/map/prefab_registry.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace sr {

class WaypointMover;
class hacker_script;

enum class MoverKind { Platform, Lift, Saw, Snowball };

// A waypoint mover centred at `at`, with a child waypoint at each of `route`, in order.
// Platform: tag "hareketli_yer", 3 x 0.75. Lift: tag "yahareketliyer", 2 x 0.75. Saw: tag
// "dusman_obje", 1.8 across, its "saw" loop. Snowball: tag "dusman_obje", a ball 1.1 across, its
// "snowball" sound behind a sound gate. None has a physics body: they move by position.
WaypointMover& buildMover(Scene& scene, MoverKind kind, Vec3 at, const std::vector<Vec3>& route);
// The snowball listens for the hacker; the other movers need nothing.
void connectMover(WaypointMover& mover, hacker_script* hacker);

// The spike launcher at `at`, dropping fallingSpike() spikes.
Object& buildSpikeLauncher(Scene& scene, Vec3 at);
// The launched spike: tag "diken", a dynamic body and a trigger box; gone on the hacker or ground.
Template fallingSpike();

// Map types:
//   nokta                   point: a waypoint, referenced by the movers as nokta1, nokta2, ...
//   hareketliyer            point: a moving platform, centred there
//   yukariassahareketliyer  point: a lift
//   cilgintestere           point: a saw
//   karkursun               point: a snowball
//   zdikenatan              point: a spike launcher
//   diken                   rectangle or polygon: spikes that the police disarm (trigger)
//   su                      rectangle or polygon: water that splashes (solid)
// The checker asks of each mover at least two waypoints and a route clear of solid terrain,
// and of each launcher "yer" ground below it.
void registerHazardPrefabs(PrefabRegistry& registry);

}  // namespace sr
