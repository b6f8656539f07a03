/*
 * Measures how deep an unturned box or disc reaches into an outline. reachInto finds the depth by
 * bisection: it shrinks the shape by a trial margin and lets overlapsBy ask the box or the disc
 * test whether any shared area is left. Both tests count mere touching as clear, which is what
 * makes a resting contact come out as 0. The text helpers format results for messages.
 */
#include "content/map/map_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sr {

namespace {

// Even-odd rule; a point on an edge may land either way, which the edge tests cover.
bool inside(Vec2 p, const std::vector<Vec2>& outline) {
    bool in = false;
    // j trails i and starts at the last point, which brings in the closing edge. overlapsBy has
    // already refused outlines under 3 points, for which size() - 1 could wrap.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        // The unequal sides skip level edges, so the division is never by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

// Clips the segment to the closed box and asks whether what is left passes through its
// inside; an edge lying along the box's side only touches it.
bool crossesBox(Vec2 a, Vec2 b, Vec2 lo, Vec2 hi) {
    float t0 = 0, t1 = 1;
    const Vec2 d = b - a;
    const float p[] = {-d.x, d.x, -d.y, d.y};
    const float q[] = {a.x - lo.x, hi.x - a.x, a.y - lo.y, hi.y - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: the segment is either wholly beyond it or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const Vec2 mid = a + d * ((t0 + t1) * 0.5f);
    return mid.x > lo.x && mid.x < hi.x && mid.y > lo.y && mid.y < hi.y;
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float len2 = d.x * d.x + d.y * d.y;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + d * t)).length();
}

bool boxShares(Vec2 at, Vec2 half, const std::vector<Vec2>& outline) {
    // A margin as large as the half extent leaves nothing to share.
    if (!(half.x > 0 && half.y > 0)) return false;
    const Vec2 lo = at - half, hi = at + half;
    for (Vec2 c : outline)
        if (c.x > lo.x && c.x < hi.x && c.y > lo.y && c.y < hi.y) return true;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        if (crossesBox(outline[j], outline[i], lo, hi)) return true;
    // With no edge through the box, it lies wholly inside or wholly outside, so its centre
    // decides.
    return inside(at, outline);
}

bool discShares(Vec2 at, float radius, const std::vector<Vec2>& outline) {
    if (!(radius > 0)) return false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        if (distanceToSegment(at, outline[j], outline[i]) < radius) return true;
    return inside(at, outline);
}

}  // namespace

bool overlapsBy(const ColliderShape& shape, Vec2 at, const std::vector<Vec2>& outline, float margin) {
    if (outline.size() < 3) return false;
    if (shape.kind == ColliderShape::Kind::Disc) return discShares(at, shape.half.x - margin, outline);
    return boxShares(at, shape.half - Vec2{margin, margin}, outline);
}

float smallerHalf(const ColliderShape& shape) {
    return shape.kind == ColliderShape::Kind::Disc ? shape.half.x : std::min(shape.half.x, shape.half.y);
}

float reachInto(const ColliderShape& shape, Vec2 at, const std::vector<Vec2>& outline) {
    if (!overlapsBy(shape, at, outline, 0)) return 0;
    float clear = smallerHalf(shape);
    // Shrinking by the full half extent would leave nothing and fail, so full depth is tested just
    // short of it.
    if (overlapsBy(shape, at, outline, clear * 0.999f)) return clear;
    float reach = 0;
    // The shape still overlaps at reach and no longer at clear; each round halves the gap between
    // them.
    for (int i = 0; i < 24; ++i) {
        const float mid = (reach + clear) * 0.5f;
        (overlapsBy(shape, at, outline, mid) ? reach : clear) = mid;
    }
    return reach;
}

std::string lengthText(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // -0.001 prints as "-0.00", which is trimmed to "-0".
    return s == "-0" ? "0" : s;
}

std::string pointText(Vec2 p) { return "(" + lengthText(p.x) + ", " + lengthText(p.y) + ")"; }

}  // namespace sr
