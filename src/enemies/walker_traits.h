#pragma once
#include "platform/math.h"

namespace sr {

// What a turn marker does to a walking enemy.
enum class TurnRule {
    Pause,   // stops, plays its attack frames, then turns (the robot)
    Flip,    // turns at once
    Ignore,  // no reaction (the one that stands still)
};

// Everything that sets one walking enemy apart from the others. The shared skeleton reads
// these values; the members add only their sprite lists and their few extra steps.
struct WalkerTraits {
    float speed;       // units per second; 0 stands still
    int startYon;      // -1 left, +1 right
    float walkPeriod;  // of the walk (or idle) loop
    TurnRule turn;
    // Local scale after a turn: (turnScale.x * yon, turnScale.y, turnScale.z).
    Vec3 turnScale;
    float explosionHeight;    // above the enemy's own y
    bool countsOwnShockKill;  // false: only its receiver counts the kill
    float hideAfter;          // seconds of dying before the sprite is hidden; 0 never
    float destroyAfter;       // seconds from the first death step to removal
    bool falls;               // tilts, sinks and shifts while dying
    float tilt;               // degrees, set (not added) on every death step
    float fallSpeed;          // units per second, downwards
    Vec2 firstShift;          // moved once, on the first death step
};

namespace walkers {
// speed, yon, walk period, turn, turn scale, explosion height, own kill, hide, destroy, falls, tilt, fall, shift
inline constexpr WalkerTraits robo{5, +1, 0.045f, TurnRule::Pause, {1, 1, 1}, 2.34f, true, 0, 1, false, 0, 0, {}};
inline constexpr WalkerTraits kupadam{5, -1, 0.028f, TurnRule::Flip, {0.4f, 0.4f, 0.4f}, 1.7f, true, 1.0f, 1.2f, false,
                                      0, 0,  {}};
inline constexpr WalkerTraits toprakadam{
    5, -1, 0.08f, TurnRule::Flip, {-0.4f, 0.4f, 0.4f}, 1.58f, true, 0.65f, 1.2f, true, -25, 2, {1, -1.5f}};
inline constexpr WalkerTraits uzayli{8,    -1,  0, TurnRule::Flip, {-0.9f, 1, 1}, 1.58f, false, 0.65f, 1.2f,
                                     true, -45, 4, {1, -1.5f}};
inline constexpr WalkerTraits yesilcanavar{
    5, -1, 0.125f, TurnRule::Flip, {-0.44f, 0.44f, 0.44f}, 1.58f, true, 0.65f, 1.2f, true, -25, 2.25f, {0.6f, -0.65f}};
inline constexpr WalkerTraits etyiyen{0,    -1,  0.02f, TurnRule::Ignore, {1, 1, 1}, 1.58f, true, 0.65f, 1.2f,
                                      true, -15, 2,     {0.7f, -0.65f}};
}  // namespace walkers

}  // namespace sr
