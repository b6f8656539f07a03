/*
 * Builds the sprite names for the hacker's animations, its shock and its display. Animations are
 * lists made afresh on each call from a base path and a fixed frame count, single pictures are
 * shared constants, and button art is derived from the button's name.
 */
#pragma once
#include <string>

#include "platform/sprite.h"

namespace sr {

// The sprite names the hacker, its shock and its display use (docs/assets.md, docs/hacker.md).
namespace hacker_sprites {

// "base/0" ... "base/count-1".
inline SpriteList sequence(const std::string& base, int count) {
    SpriteList out;
    // Frames count from 0: a count of 2 on "hacker/rise" gives "hacker/rise/0" and
    // "hacker/rise/1", and a count of 0 or less gives an empty list.
    for (int i = 0; i < count; ++i) out.push_back({base + "/" + std::to_string(i)});
    return out;
}

inline SpriteList idle() { return sequence("hacker/idle", 6); }
inline SpriteList walk() { return sequence("hacker/walk", 8); }
inline SpriteList rise() { return sequence("hacker/rise", 2); }
inline SpriteList fall() { return sequence("hacker/fall", 2); }
inline SpriteList attack() { return sequence("hacker/attack", 4); }
// A single frame is still numbered, so the list holds "hacker/death/0" and not "hacker/death".
inline SpriteList death() { return sequence("hacker/death", 1); }
inline SpriteList shock() { return sequence("shock/fly", 4); }
inline const Sprite kShockGlow{"fx/glow/shock"};
inline const Sprite kSpark{"fx/spark"};
inline SpriteList dust() { return sequence("fx/dust", 5); }

inline const Sprite kStarEarned{"ui/star/earned"};
inline const Sprite kStarEmpty{"ui/star/empty"};
inline const Sprite kGoldIcon{"ui/gold"};
inline const Sprite kDeathPanel{"ui/panel/death"};

inline Sprite button(const std::string& name) { return {"ui/button/" + name}; }
inline Sprite buttonPressed(const std::string& name) { return {"ui/button/" + name + "/pressed"}; }

}  // namespace hacker_sprites
}  // namespace sr
