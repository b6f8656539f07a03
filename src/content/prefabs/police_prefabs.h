#pragma once
#include "content/map/prefab_registry.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace sr {

class polis_script;
class hacker_script;
class levelyonetimi_script;
class SeasonStopwatch;
struct LevelDisplay;

// One police chase: the chaser (tag "polis", a dynamic body like the hacker's, a capsule for
// its body and a polygon for its reaching arm, scale 0.4), its two fogs that keep pace with the
// hacker, the "BUSTED" sign with the "birlesik" music that plays through the catch, and the
// busted panel with its "retry" and "menu" buttons. All of it starts switched off: the police
// caller brings the chaser and the fogs in, the chaser shows the rest.
struct PoliceChase {
    Ref<polis_script> chaser;
    Ref<Object> fog1, fog2;
    Ref<Object> busted;
    Ref<Object> panel;
    Ref<Object> retry, menu;
};

// The chaser with its feet at `feet`.
PoliceChase buildPoliceChase(Scene& scene, Vec3 feet);

// What the chase reaches in the level; any of it may be missing from a bare scene.
struct ChaseLinks {
    hacker_script* hacker = nullptr;
    const LevelDisplay* display = nullptr;
    SeasonStopwatch* stopwatch = nullptr;
    AudioSource* music = nullptr;
    levelyonetimi_script* manager = nullptr;
};
void connectPoliceChase(const PoliceChase& chase, const ChaseLinks& links);

// The police caller: a trigger over `area` that brings `chase` in.
Object& buildPoliceCaller(Scene& scene, Vec2 centre, Vec2 size, const PoliceChase& chase);

// Map types:
//   polis        point: the chaser's feet
//   poliscagir   rectangle: the caller's trigger; `polis` (object) names the chaser
//   zipla_polis  rectangle or polygon: a solid log in the way that the chaser breaks
//   polCol       rectangle: a one-time trigger; `col` (object) names an object with a box
//                collider (a "yer" rectangle, say), which is off until something enters
// The markers "p_zipla" and "polis_dur" are terrain. Rules: every chaser has a caller and a
// "polis_dur" marker somewhere to its right.
void registerPolicePrefabs(PrefabRegistry& registry);

}  // namespace sr
