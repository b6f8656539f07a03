#pragma once
#include <string>
#include <vector>

#include "platform/math.h"

namespace sr {

// How colliders meet outlines, for checker rules that look at what touches what.

// A collider that does not turn: an axis-aligned box of half extents `half`, or a disc of
// radius `half.x`.
struct ColliderShape {
    enum class Kind { Box, Disc };
    Kind kind;
    Vec2 half;
};

// The smaller half extent of a box, the radius of a disc.
float smallerHalf(const ColliderShape& shape);

// How deep the shape, centred at `at`, reaches into the outline (which may be concave): the
// most it can shrink on every side and still share area with it. 0 when it only touches the
// outline or stays clear of it; at most the shape's smaller half extent.
float reachInto(const ColliderShape& shape, Vec2 at, const std::vector<Vec2>& outline);

// Whether the shape shrunk by `margin` on every side still shares area with the outline.
bool overlapsBy(const ColliderShape& shape, Vec2 at, const std::vector<Vec2>& outline, float margin);

// "(200.2, -2.5)" and "1.9": world units to two decimals, for messages.
std::string pointText(Vec2 p);
std::string lengthText(float v);

}  // namespace sr
