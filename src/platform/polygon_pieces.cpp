/*
 * Turns an outline of points into small convex polygons: the outline is cleaned and put in
 * counterclockwise order, ears are clipped off it as triangles, and pieces are joined across
 * shared edges while the result stays convex. Between these stages a piece is a list of indices
 * into one cleaned point array, so a shared edge is found by comparing integers, not coordinates.
 * Clipping and merging assume counterclockwise order, which convexPieces() sets up before it calls
 * them. The convex hull is a separate routine that shares only the cross product.
 */
#include "platform/polygon_pieces.h"

#include <algorithm>

namespace sr {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A corner turns left, measured relative to its edge lengths so that the scale does not matter.
bool turnsLeft(Vec2 a, Vec2 b, Vec2 c) {
    // The cross product is both lengths times the sine of the turn, so the limit applies to the
    // sine alone. A zero-length edge gives 0 > 0 and counts as no turn.
    const Vec2 e1 = b - a, e2 = c - b;
    return cross(e1, e2) > 1e-6f * e1.length() * e2.length();
}

bool straight(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 e1 = b - a, e2 = c - b;
    const float c12 = cross(e1, e2);
    // The dot product keeps spikes: (0,0), (2,0), (1,0) has cross 0 but dot -2, so its tip is not
    // taken for a point on a straight run.
    return (c12 < 0 ? -c12 : c12) <= 1e-6f * e1.length() * e2.length() && e1.x * e2.x + e1.y * e2.y >= 0;
}

// Needs a, b, c counterclockwise. Points on an edge count as inside, so an ear that merely touches
// another corner is passed over.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

using Piece = std::vector<int>;

// Cuts one corner at a time from a ring of indices; n corners give at most n - 2 triangles.
std::vector<Piece> earClip(const std::vector<Vec2>& pts) {
    std::vector<int> ring(pts.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Piece> tris;
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        std::size_t chosen = m;
        std::size_t fallback = m;
        float fallbackTurn = 0;
        for (std::size_t i = 0; i < m && chosen == m; ++i) {
            const int a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            if (!turnsLeft(pts[a], pts[b], pts[c])) continue;
            const float turn = cross(pts[b] - pts[a], pts[c] - pts[b]);
            // Remembers the left turn with the largest cross product, in case no corner of the
            // ring is an ear.
            if (fallback == m || turn > fallbackTurn) {
                fallback = i;
                fallbackTurn = turn;
            }
            bool empty = true;
            for (std::size_t j = 0; j < m && empty; ++j) {
                const int v = ring[j];
                if (v == a || v == b || v == c) continue;
                if (inTriangle(pts[v], pts[a], pts[b], pts[c])) empty = false;
            }
            if (empty) chosen = i;
        }
        // A self-crossing outline can run out of ears: cut its sharpest left turn anyway,
        // or drop a corner when there is none, so that the loop always ends.
        if (chosen == m) chosen = fallback;
        // Both this branch and the cut below shorten the ring by one, which bounds the loop.
        if (chosen == m) {
            ring.erase(ring.begin());
            continue;
        }
        tris.push_back({ring[(chosen + m - 1) % m], ring[chosen], ring[(chosen + 1) % m]});
        ring.erase(ring.begin() + static_cast<long>(chosen));
    }
    // The last three corners may be collinear or clockwise after forced cuts; they then give no
    // triangle.
    if (ring.size() == 3 && turnsLeft(pts[ring[0]], pts[ring[1]], pts[ring[2]])) tris.push_back(ring);
    return tris;
}

// Rotates `p` so that it starts at vertex `first`.
Piece startingAt(const Piece& p, int first) {
    const auto it = std::find(p.begin(), p.end(), first);
    Piece out(it, p.end());
    out.insert(out.end(), p.begin(), it);
    return out;
}

// Joins two pieces across a shared edge when the result stays convex and small enough.
bool tryMerge(const std::vector<Vec2>& pts, const Piece& a, const Piece& b, int maxVertices, Piece& merged) {
    // The two shared corners are counted twice: a triangle and a quad make 3 + 4 - 2 = 5 corners.
    if (static_cast<int>(a.size() + b.size()) - 2 > maxVertices) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int u = a[i], v = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both pieces run counterclockwise, so they pass along their shared edge in opposite
            // directions.
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            const Piece ra = startingAt(a, v);  // v ... u
            const Piece rb = startingAt(b, u);  // u ... v
            merged = ra;
            // Skips both ends of rb, which ra already holds: {0,1,2} and {0,2,3} share edge 2-0,
            // so ra is 0,1,2, rb is 2,3,0 and the result is 0,1,2,3.
            merged.insert(merged.end(), rb.begin() + 1, rb.end() - 1);
            const std::size_t n = merged.size();
            for (std::size_t k = 0; k < n; ++k) {
                const Vec2 p = pts[merged[(k + n - 1) % n]], q = pts[merged[k]], r = pts[merged[(k + 1) % n]];
                // Collinear corners pass. On failure `merged` is already overwritten, so callers
                // may use it only after true.
                if (cross(q - p, r - q) < 0) return false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

float doubleSignedArea(const std::vector<Vec2>& outline) {
    float sum = 0;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) sum += cross(outline[i], outline[(i + 1) % n]);
    return sum;
}

std::vector<Vec2> cleanOutline(const std::vector<Vec2>& outline, float weld) {
    std::vector<Vec2> out;
    // Compares with the last point kept, not the last one read, so a run of tiny steps still
    // leaves a point once it has moved further than `weld`.
    for (Vec2 p : outline)
        if (out.empty() || (p - out.back()).length() > weld) out.push_back(p);
    while (out.size() > 1 && (out.back() - out.front()).length() <= weld) out.pop_back();
    bool removed = true;
    // Dropping a point gives its neighbours new edges, so passes repeat until one removes nothing.
    // The result can have fewer than three points.
    while (removed && out.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            const std::size_t n = out.size();
            if (straight(out[(i + n - 1) % n], out[i], out[(i + 1) % n])) {
                out.erase(out.begin() + static_cast<long>(i));
                removed = true;
            }
        }
    }
    return out;
}

std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (Vec2 p : points) {
        while (k >= 2 && cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) --k;
        hull[k++] = p;
    }
    // The walk back starts at the second to last point, as the rightmost is already in the hull.
    // `lower` stops the upper chain from popping points of the finished lower one.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        const Vec2 p = points[i];
        while (k >= lower && cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) --k;
        hull[k++] = p;
    }
    // The upper chain ends on the starting point again; the repeat is dropped.
    hull.resize(k - 1);
    return hull;
}

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, int maxVertices, float weld) {
    std::vector<Vec2> pts = cleanOutline(outline, weld);
    if (pts.size() < 3) return {};
    if (doubleSignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());

    std::vector<Piece> pieces = earClip(pts);
    // A joined piece may now fit one that was refused before, so the search restarts after each
    // merge. Every merge removes a piece, so it ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                Piece joined;
                if (tryMerge(pts, pieces[i], pieces[j], maxVertices, joined)) {
                    pieces[i] = std::move(joined);
                    pieces.erase(pieces.begin() + static_cast<long>(j));
                    merged = true;
                }
            }
    }

    std::vector<std::vector<Vec2>> out;
    out.reserve(pieces.size());
    for (const Piece& p : pieces) {
        std::vector<Vec2> poly;
        poly.reserve(p.size());
        for (int v : p) poly.push_back(pts[v]);
        out.push_back(std::move(poly));
    }
    return out;
}

}  // namespace sr
