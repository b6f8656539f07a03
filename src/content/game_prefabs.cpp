/*
 * Assembles the prefab registry from which levels are built. Each register call adds its own group
 * of map types to one local registry, which is then returned by value to its owner. A new group of
 * prefabs needs its call here before maps can use its types.
 */
#include "content/game_prefabs.h"

#include "content/arena_prefabs.h"
#include "content/camera_prefabs.h"
#include "content/ending_prefabs.h"
#include "content/enemy_prefabs.h"
#include "content/hazard_prefabs.h"
#include "content/level_flow_prefabs.h"
#include "content/menu_prefabs.h"
#include "content/player_prefabs.h"
#include "content/police_prefabs.h"
#include "content/scenery_prefabs.h"
#include "content/terrain_prefabs.h"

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
