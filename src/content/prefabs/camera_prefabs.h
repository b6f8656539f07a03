#pragma once
#include "content/map/prefab_registry.h"
#include "platform/scene.h"

namespace sr {

// The camera rig and the level music as a fixed part of every level, published as "camera"
// and "music"; the camera follows the published "hacker" and hands it its falling leaves.
// Map properties: "cameraOffsetX", "cameraOffsetY" (floats) and "cameraDamping" (a float
// above 0), all optional.
void registerCameraPrefabs(PrefabRegistry& registry);

// A leaf that drifts down and goes on touching ground, dressed by the level's season.
Template fallingLeaf();

}  // namespace sr
