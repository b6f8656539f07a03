#pragma once
#include "content/prefabs/level_display.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace sr {

class hacker_script;

// What a level tells the hacker beyond its own display.
struct HackerPlacement {
    Vec3 position;
    float canavarSayisi = 0;  // the level's monster count, for the kill stars
    Ref<Object> muzik;        // level music, silenced at death
    Ref<Object> kelebek;      // removed at death
    Ref<Object> bossImage;    // boss levels only
    Template yaprak;          // the leaves it drops; none when empty
};

// Body tuning: with the run speed of 7.5 and the jump force of 3000 over one 0.02 s step,
// a jump from flat ground rises about 4 units and carries about 8 at full run
// (docs/hacker.md has the sums).
inline constexpr float kHackerMass = 4;
inline constexpr float kHackerGravityScale = 2.87f;
inline constexpr Vec2 kHackerCapsule{1.4f, 3.0f};

// The hacker: tag "hacker", sprite drawer, dynamic body, capsule, jump sound, its bump
// sound on a child, hacker_script and hackerIdle (off until a boss intro switches it on).
// `position` is the centre of the body.
Object& buildHacker(Scene& scene, const HackerPlacement& placement);

// Hands the hacker the display's parts and binds the move, jump and shock buttons to its
// handlers.
void connectDisplay(hacker_script& hacker, const LevelDisplay& display);

// Both of the above.
Object& buildHacker(Scene& scene, const HackerPlacement& placement, const LevelDisplay& display);

}  // namespace sr
