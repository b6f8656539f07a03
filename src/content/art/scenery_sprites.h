#pragma once
#include <cmath>
#include <string>

#include "core/season.h"
#include "platform/sprite.h"

namespace sr {

// The sprite and sound names that the camera rig, the scenery and the level-flow panels use
// (docs/assets.md gives their sizes).
namespace scenery_sprites {

// "base/0" ... "base/count-1".
inline SpriteList frames(const std::string& base, int count) {
    SpriteList out;
    for (int i = 0; i < count; ++i) out.push_back({base + "/" + std::to_string(i)});
    return out;
}

inline std::string season(int sceneIndex) { return seasonName(seasonOf(sceneIndex)); }

// A season's backdrop (docs/assets.md): a sky column repeated across each tile, a strip of hills
// that repeats every step and a few clouds. Its lowest `kHillRows` of the tile's `kSkyRows`
// hold the hills.
inline Sprite backdropSky(int sceneIndex) { return {"backdrop/" + season(sceneIndex) + "/sky"}; }
inline Sprite backdropHills(int sceneIndex) { return {"backdrop/" + season(sceneIndex) + "/hills"}; }
inline Sprite backdropCloud(int sceneIndex, int k) {
    return {"backdrop/" + season(sceneIndex) + "/cloud/" + std::to_string(k)};
}
inline constexpr int kSkyRows = 384;
inline constexpr int kHillRows = 216;
// Units per pixel that make the hill strip, two pieces of round(step * 8) pixels, one step wide.
inline float backdropUnitsPerPixel(float step) { return step / 2 / std::round(step * 8); }

inline SpriteList coin() { return frames("coin/spin", 6); }
// Autumn leaves 0 to 3, spring leaves and petals 4 to 7, the snowflake 8.
inline SpriteList leaves() { return frames("leaves", 9); }
inline Sprite tree(int sceneIndex) { return {"terrain/" + season(sceneIndex) + "/tree"}; }
inline const Sprite kFog{"fx/fog"};
inline SpriteList decoration(Season s) { return frames(std::string("deco/") + seasonName(s), 4); }
// A puff of cloud looks like a wisp of fog.
inline const Sprite kCloud{"fx/fog"};
inline const Sprite kSpinner{"deco/spinner"};

inline SpriteList loadingHacker() { return frames("ui/loading/hacker", 8); }
inline const Sprite kLoadingBackdrop{"ui/loading/backdrop"};
inline const Sprite kPausePanel{"ui/panel/pause"};
inline const Sprite kTipPanel{"ui/panel/tip"};
inline Sprite button(const std::string& name) { return {"ui/button/" + name}; }

}  // namespace scenery_sprites

namespace scenery_sounds {
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kClick = "click";
inline constexpr const char* kSaw = "saw";
// The level music: the season's, or the boss's on the tenth level of each season.
std::string levelMusic(int sceneIndex);
}  // namespace scenery_sounds

}  // namespace sr
