#pragma once
#include "content/map/prefab_registry.h"

namespace sr {

// Terrain drawn as rectangles and polygons whose type is its tag: ground, stones, logs,
// static platforms, hostile objects, snags, push-down zones and the markers that walkers and
// the police chaser react to (water and spikes, which have behaviours, are the hazards'). Each becomes an object with that tag, a static
// body and one collider, solid or trigger as the tag's contacts need.
void registerTerrainPrefabs(PrefabRegistry& registry);

// The terrain object for the placed rectangle or polygon, for prefabs that add behaviours
// to terrain (water, spikes): tagged with the type, static body, box or polygon collider.
Object& buildTerrain(PrefabContext& ctx, bool trigger);

// Whether the map object is terrain of this table with a solid collider (a snag unless its
// `trigger` property says otherwise).
bool isSolidTerrain(const MapObject& object);

}  // namespace sr
