#pragma once

namespace sr {

enum class Season { Spring, Autumn, Winter };

// Levels 1 to 10 are spring, 11 to 20 autumn, the rest winter.
constexpr Season seasonOf(int sceneIndex) {
    if (sceneIndex <= 10) return Season::Spring;
    if (sceneIndex <= 20) return Season::Autumn;
    return Season::Winter;
}

constexpr const char* seasonName(Season s) {
    switch (s) {
        case Season::Spring: return "spring";
        case Season::Autumn: return "autumn";
        case Season::Winter: return "winter";
    }
    return "";
}

}  // namespace sr
