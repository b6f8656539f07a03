#pragma once
#include <vector>

#include "platform/math.h"
#include "platform/physics.h"

namespace sr {

// An affine map from a collider's local space to the frame of the body that carries it.
struct Affine2 {
    Vec2 origin;
    Vec2 ex{1, 0};
    Vec2 ey{0, 1};
    Vec2 apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
    bool operator==(const Affine2&) const = default;
};

// One simulation shape, in the body's frame, already checked against what the simulation
// accepts (no degenerate polygon ever reaches it).
struct ShapePiece {
    enum class Kind { Polygon, Circle, Loop };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon corners (convex, counterclockwise), loop vertices, or the circle's centre
    float radius = 0;
    bool operator==(const ShapePiece&) const = default;
};

// Shortest edge and smallest radius kept: twice the simulation's linear slop, below which it
// refuses shapes.
constexpr float kShapeWeld = 0.01f;
// Corners of one convex simulation polygon.
constexpr int kMaxPolygonCorners = 8;

// The pieces of a collider. Solid polygon outlines become closed loops when `solidLoops` is set
// (ground that never moves: no seams, concave outlines stay whole); otherwise, and for
// triggers, which need an area, they are split into convex polygons.
std::vector<ShapePiece> colliderPieces(const Collider& collider, const Affine2& toBody, bool solidLoops);

}  // namespace sr
