/*
 * Gathers the sprite and sound names used by level endings and boss fights, so callers need not
 * spell the paths themselves. Fixed pictures are constants, while pictures that vary by colour,
 * kind or name come from small functions that join the argument to a path prefix. Animations go
 * through frames() with a path and a frame count. Arguments are joined as given, with no check
 * here that such a picture exists.
 */
#pragma once
#include <string>

#include "content/art/sprite_names.h"
#include "platform/sprite.h"

namespace sr::ending_art {

using sprite_names::frames;

// The goal devices, their fireworks and the final level's credits (docs/assets.md).
inline const Sprite kDevice{"props/device"};
inline const Sprite kDeviceHalo{"fx/glow/device"};
inline const Sprite kDeviceFlash{"fx/flash/device"};
inline const Sprite kSpark{"fx/spark"};
// Each word can complete a path below: burst("red") names fx/burst/red.
inline constexpr const char* kRocketColours[] = {"red", "blue", "gold"};
inline SpriteList rocket(const std::string& colour) { return frames("fx/rocket/" + colour, 10); }
inline Sprite burst(const std::string& colour) { return {"fx/burst/" + colour}; }
inline const Sprite kCompletePanel{"ui/panel/complete"};
inline const Sprite kBigStarEarned{"ui/star/big_earned"};
inline const Sprite kBigStarEmpty{"ui/star/big_empty"};
inline const Sprite kGoldIcon{"ui/gold"};
inline const Sprite kClockIcon{"ui/clock"};
inline const Sprite kCreditsBackdrop{"ui/credits/backdrop"};
// button("wide") gives the same path as kWideButton.
inline Sprite button(const std::string& name) { return {"ui/button/" + name}; }
inline const Sprite kWideButton{"ui/button/wide"};

// The bosses, their bullet, their display and their arenas' barriers.
inline SpriteList boss(const std::string& kind, const std::string& anim, int count) {
    // The caller supplies the count because it is not fixed per boss here; kind "a" with anim "b"
    // asks for frames under boss/a/b.
    return frames("boss/" + kind + "/" + anim, count);
}
// Two frames, matching the pair the bullet flickers between.
inline SpriteList bullet() { return frames("boss/bullet", 2); }
inline SpriteList flame() { return frames("ui/flame", 4); }
inline const Sprite kBarFrame{"ui/bossbar/frame"};
inline const Sprite kBarFill{"ui/bossbar/fill"};
inline const Sprite kBarSkull{"ui/bossbar/skull"};
inline const Sprite kDialog{"ui/dialog/box"};
inline const Sprite kDialogName{"ui/dialog/name"};
inline Sprite barrier(const std::string& kind) { return {"props/barrier/" + kind}; }

// Sounds.
inline constexpr const char* kDeviceChime = "device_chime";
// Sound names are bare words, without the folder prefixes that the sprites have.
inline constexpr const char* kFirework = "firework";
inline constexpr const char* kShockHit = "shock_hit";
inline constexpr const char* kBossShot = "boss_shot";
inline constexpr const char* kVictory = "music_victory";

// World units per sprite pixel at the shared density of 16 pixels a unit.
inline constexpr float kUnitsPerPixel = 1.0f / 16.0f;

}  // namespace sr::ending_art
