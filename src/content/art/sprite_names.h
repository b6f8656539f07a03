#pragma once
#include <string>

#include "core/season.h"
#include "platform/sprite.h"

namespace sr::sprite_names {

// "base/0" ... "base/count-1", as docs/assets.md names the frames of a list.
inline SpriteList frames(const std::string& base, int count) {
    SpriteList out;
    for (int i = 0; i < count; ++i) out.push_back({base + "/" + std::to_string(i)});
    return out;
}

// "terrain/<season>/<what>" for the season of the scene.
inline std::string terrain(int sceneIndex, const std::string& what) {
    return std::string("terrain/") + seasonName(seasonOf(sceneIndex)) + "/" + what;
}

}  // namespace sr::sprite_names
