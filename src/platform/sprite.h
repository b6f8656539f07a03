#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace sr {

// A sprite by name; the drawing layer resolves it to an atlas frame. An empty name draws nothing.
struct Sprite {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

using SpriteList = std::vector<Sprite>;

// Draws a sprite at its object's transform; a negative x scale mirrors it.
class SpriteDrawer : public Component {
public:
    Sprite sprite;
    bool visible = true;
    int sortingOrder = 0;
    Color tint;
    // World units per sprite pixel.
    float unitsPerPixel = 1.0f / 16.0f;
};

}  // namespace sr
