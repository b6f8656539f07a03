/*
 * Applies changes to colliders and turns a collider into the shapes the simulation takes. Most
 * setters call changed() only when the value really differs. For shapes, colliderPieces picks a
 * builder by the collider's type; the builder maps the geometry into the body's frame and hands it
 * to addPolygon, addCircle or addLoop, which silently drop what is not finite or too small, so the
 * result can be empty.
 */
#include <algorithm>
#include <cmath>

#include "platform/collider_shapes.h"
#include "platform/physics.h"
#include "platform/polygon_pieces.h"

namespace sr {

void Collider::setOffset(Vec2 o) {
    if (o == offset_) return;
    offset_ = o;
    changed();
}

void Collider::setTrigger(bool on) {
    if (on == trigger_) return;
    trigger_ = on;
    changed();
}

void Collider::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    changed();
}

void Collider::setFriction(float f) {
    // Cleaned before the comparison: NaN never equals itself, so an uncleaned one would count as a
    // change on every call.
    f = std::isfinite(f) ? std::max(f, 0.0f) : 0.0f;
    if (f == friction_) return;
    friction_ = f;
    changed();
}

void Collider::setBounciness(float b) {
    b = std::isfinite(b) ? std::max(b, 0.0f) : 0.0f;
    if (b == bounciness_) return;
    bounciness_ = b;
    changed();
}

void PolygonCollider::setPath(std::size_t i, std::vector<Vec2> points) {
    // Setting path 3 of a collider without paths leaves paths 0 to 2 empty.
    if (i >= paths_.size()) paths_.resize(i + 1);
    paths_[i] = std::move(points);
    // The old points are not compared, so even an identical path counts as a change.
    changed();
}

namespace {

// Compared with doubled areas, so the smallest area kept is 1e-4.
constexpr float kMinDoubleArea = 2e-4f;

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void addPolygon(std::vector<ShapePiece>& out, const std::vector<Vec2>& corners) {
    if (!std::all_of(corners.begin(), corners.end(), finite)) return;
    // Corners may arrive clockwise, for instance through a mirroring map; taking the hull makes
    // their order irrelevant.
    std::vector<Vec2> hull = cleanOutline(convexHull(corners), kShapeWeld);
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(kMaxPolygonCorners)) return;
    if (doubleSignedArea(hull) < kMinDoubleArea) return;
    out.push_back({ShapePiece::Kind::Polygon, std::move(hull), 0});
}

void addCircle(std::vector<ShapePiece>& out, Vec2 centre, float radius) {
    if (!finite(centre) || !std::isfinite(radius) || radius < kShapeWeld) return;
    out.push_back({ShapePiece::Kind::Circle, {centre}, radius});
}

void addLoop(std::vector<ShapePiece>& out, const std::vector<Vec2>& outline) {
    if (!std::all_of(outline.begin(), outline.end(), finite)) return;
    std::vector<Vec2> loop = cleanOutline(outline, kShapeWeld);
    if (loop.size() < 3) return;
    // The sign tells the winding, so the size test below uses the absolute value.
    const float area = doubleSignedArea(loop);
    if (std::fabs(area) < kMinDoubleArea) return;
    // Counterclockwise, so that the one-sided edges face outwards.
    if (area < 0) std::reverse(loop.begin(), loop.end());
    out.push_back({ShapePiece::Kind::Loop, std::move(loop), 0});
}

void boxPieces(std::vector<ShapePiece>& out, const BoxCollider& box, const Affine2& m) {
    const Vec2 o = box.offset(), h = box.size() * 0.5f;
    addPolygon(out, {m.apply({o.x - h.x, o.y - h.y}), m.apply({o.x + h.x, o.y - h.y}), m.apply({o.x + h.x, o.y + h.y}),
                     m.apply({o.x - h.x, o.y + h.y})});
}

// Two circles joined by a box, so that the round ends glide over seams between ground tiles.
void capsulePieces(std::vector<ShapePiece>& out, const CapsuleCollider& capsule, const Affine2& m) {
    const Vec2 centre = m.apply(capsule.offset());
    // Half axes after the map, so the long side is chosen by mapped lengths. A 1 x 2 capsule
    // stretched three times in x has lx 1.5 and ly 1: it lies along x with radius 1 and half 0.5.
    const Vec2 ax = m.ex * (capsule.size().x * 0.5f), ay = m.ey * (capsule.size().y * 0.5f);
    const float lx = ax.length(), ly = ay.length();
    const bool alongX = lx >= ly;
    const float radius = alongX ? ly : lx;
    const float half = (alongX ? lx : ly) - radius;
    // Negated so that a NaN radius is rejected too.
    if (!(radius >= kShapeWeld)) return;
    // With nearly equal axes the joining box would be too thin to keep, so one circle of the
    // longer half axis replaces all three pieces.
    if (half < kShapeWeld) {
        addCircle(out, centre, std::max(lx, ly));
        return;
    }
    const Vec2 dir = alongX ? ax * (1 / lx) : ay * (1 / ly);
    // `dir` turned a quarter counterclockwise. Being built from `dir` and not from the other
    // mapped axis, it keeps the box square-cornered even when the map skews.
    const Vec2 side{-dir.y * radius, dir.x * radius};
    const Vec2 a = centre + dir * half, b = centre - dir * half;
    addCircle(out, a, radius);
    addCircle(out, b, radius);
    addPolygon(out, {b - side, a - side, a + side, b + side});
}

void polygonPieces(std::vector<ShapePiece>& out, const PolygonCollider& poly, const Affine2& m, bool loops) {
    for (std::size_t i = 0; i < poly.pathCount(); ++i) {
        std::vector<Vec2> mapped;
        mapped.reserve(poly.path(i).size());
        // The offset is added in local space, so the map turns and scales it along with the
        // points.
        for (Vec2 p : poly.path(i)) mapped.push_back(m.apply(p + poly.offset()));
        if (loops) {
            addLoop(out, mapped);
            continue;
        }
        for (const auto& piece : convexPieces(mapped, kMaxPolygonCorners, kShapeWeld)) addPolygon(out, piece);
    }
}

}  // namespace

std::vector<ShapePiece> colliderPieces(const Collider& collider, const Affine2& toBody, bool solidLoops) {
    std::vector<ShapePiece> out;
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        boxPieces(out, *box, toBody);
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        capsulePieces(out, *capsule, toBody);
    } else if (auto* poly = dynamic_cast<const PolygonCollider*>(&collider)) {
        // A trigger takes the convex split even when loops are asked for.
        polygonPieces(out, *poly, toBody, solidLoops && !collider.isTrigger());
    }
    return out;
}

}  // namespace sr
