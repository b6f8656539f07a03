#pragma once
#include <vector>

#include "platform/math.h"

namespace sr {

// Splits a closed outline (either winding, concave allowed) into convex pieces of at most
// `maxVertices` corners, each counterclockwise. Points closer than `weld` merge, straight runs
// drop their middle points. A self-crossing outline still gives pieces (it never loops forever),
// though they may not cover it exactly.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, int maxVertices, float weld);

// The outline with points closer than `weld` to the previous one merged and straight runs
// reduced to their ends; the closing edge counts too.
std::vector<Vec2> cleanOutline(const std::vector<Vec2>& outline, float weld);

// Twice the signed area: positive for a counterclockwise outline.
float doubleSignedArea(const std::vector<Vec2>& outline);

// Convex hull, counterclockwise, without collinear points.
std::vector<Vec2> convexHull(std::vector<Vec2> points);

}  // namespace sr
