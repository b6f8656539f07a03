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
    // A drawn-only scale about the sprite's bottom edge, for a squash or a stretch: the
    // object's transform, and so its colliders, stay as they are. Not for tiled sprites.
    Vec2 squash{1, 1};
    // When both sides are above 0: the sprite repeats over this area (world units before the
    // object's scale), centred on the object, from its top-left corner; edge tiles are cut.
    Vec2 tileArea;
};

}  // namespace sr
