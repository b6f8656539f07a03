#pragma once
#include <string_view>

#include "content/map/prefab_registry.h"
#include "platform/math.h"

namespace sr {

class Scene;
class WalkingEnemy;
class hacker_script;

// The six walking enemies, each as it stands in a level: its root carries the behaviour, the
// sprite, its own sound and the shock-hit sound, and the head collider (tag "canavar_kafa");
// child 0 is the receiver with the body collider (tag "canavar_govde"), child 1 the shock
// effect. Neither has a physics body: both are moved by their position.
enum class WalkerKind { Robo, Kupadam, Toprakadam, Uzayli, Yesilcanavar, Etyiyen };

struct WalkerLayout {
    WalkerKind kind;
    std::string_view type;  // the map object type
    Vec2 size;              // of the drawing, in world units
    Vec3 scale;             // at the start, before any turn
    bool walks;             // needs turn markers on both sides
};

const WalkerLayout& walkerLayout(WalkerKind kind);

// Builds one enemy with its feet at `feet`, `can` health points and, for the robot, its first
// direction `yon`. The hacker references are for connectWalker().
WalkingEnemy& buildWalker(Scene& scene, WalkerKind kind, Vec3 feet, int can = 1, int yon = 1);
// Hands the enemy and its receiver the hacker whose kills they count (and kupadam its body).
void connectWalker(WalkingEnemy& enemy, hacker_script* hacker);

// Map types "robo", "kupadam", "toprakadam", "uzayli", "yesilcanavar", "etyiyen" (points at the
// enemy's feet; int `can`, and `yon` for the robot), the rule that each walker has turn markers
// on both sides, and the level rule that `canavarSayisi` counts them.
void registerEnemyPrefabs(PrefabRegistry& registry);

}  // namespace sr
