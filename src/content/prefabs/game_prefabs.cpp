/*
 * Fills one local registry by passing it by reference through each subsystem's register function
 * in turn, then returns it by value. No registry is kept here between calls, so each caller gets
 * its own. A new subsystem's prefabs and rules reach that registry only once its function is
 * called here.
 */
#include "content/prefabs/game_prefabs.h"

#include "content/prefabs/arena_prefabs.h"
#include "content/prefabs/camera_prefabs.h"
#include "content/prefabs/ending_prefabs.h"
#include "content/prefabs/enemy_prefabs.h"
#include "content/prefabs/hazard_prefabs.h"
#include "content/prefabs/level_flow_prefabs.h"
#include "content/prefabs/menu_prefabs.h"
#include "content/prefabs/player_prefabs.h"
#include "content/prefabs/police_prefabs.h"
#include "content/prefabs/scenery_prefabs.h"
#include "content/prefabs/terrain_prefabs.h"

namespace sr {

PrefabRegistry gamePrefabs() {
    PrefabRegistry registry;
    registerTerrainPrefabs(registry);
    registerPlayerPrefabs(registry);
    registerMenuPrefabs(registry);
    registerCameraPrefabs(registry);
    registerLevelFlowPrefabs(registry);
    registerSceneryPrefabs(registry);
    registerEnemyPrefabs(registry);
    registerHazardPrefabs(registry);
    registerPolicePrefabs(registry);
    registerEndingPrefabs(registry);
    registerBossPrefabs(registry);
    return registry;
}

}  // namespace sr
