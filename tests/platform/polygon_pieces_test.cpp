/*
 * Splits outlines with convexPieces and checks the result by its properties, not by exact pieces:
 * 3 to 8 points each, convex, counterclockwise, and together as large as the outline.
 * Self-crossing outlines are checked for valid pieces only, and convexHull has a small test of its
 * own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/polygon_pieces.h"

namespace sr {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Looks at the turn at each corner, wrapping round the end. A right turn fails; a straight corner
// has a cross product of 0 and passes.
bool convexCounterclockwise(const std::vector<Vec2>& p) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i)
        if (cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < 0) return false;
    return true;
}

struct OutlineCase {
    const char* name;
    std::vector<Vec2> outline;
    bool hasArea;
};

class ConvexPieces : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(ConvexPieces, CoverTheOutlineWithSmallConvexPieces) {
    const OutlineCase& c = GetParam();
    const auto pieces = convexPieces(c.outline, 8, 0.01f);
    float total = 0;
    for (const auto& p : pieces) {
        EXPECT_GE(p.size(), 3u) << c.name;
        EXPECT_LE(p.size(), 8u) << c.name;
        EXPECT_TRUE(convexCounterclockwise(p)) << c.name;
        total += doubleSignedArea(p) / 2;
    }
    // The outline may run clockwise and then has a negative area, so its size is taken; the pieces
    // must be positive without that help.
    const float area = std::fabs(doubleSignedArea(c.outline)) / 2;
    if (!c.hasArea)
        EXPECT_TRUE(pieces.empty()) << c.name;
    else
        EXPECT_NEAR(total, area, 1e-3f * area) << c.name;
}

// Each round adds one tooth from right to left, for example (10, 3), (9, 3), (9, 1). The last
// notch point, (1, 1), is then replaced by the corner (0, 3), which leaves 17 points.
std::vector<Vec2> comb() {
    std::vector<Vec2> p{{0, 0}, {10, 0}};
    for (int i = 5; i > 0; --i) {
        const float x = 2.0f * static_cast<float>(i);
        p.insert(p.end(), {{x, 3}, {x - 1, 3}, {x - 1, 1}});
    }
    p.back() = {0, 3};
    return p;
}

// Already convex and counterclockwise, so with 20 points it is only the limit of 8 that forces a
// split.
std::vector<Vec2> circle(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({std::cos(a), std::sin(a)});
    }
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexPieces,
    ::testing::Values(
        OutlineCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        OutlineCase{"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
        OutlineCase{"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true},
        OutlineCase{"doubled and straight points", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, true},
        OutlineCase{"saw-toothed comb", comb(), true}, OutlineCase{"twenty-gon", circle(20), true},
        OutlineCase{"a line", {{0, 0}, {1, 0}, {2, 0}}, false}, OutlineCase{"two points", {{0, 0}, {1, 1}}, false}),
    [](const auto& test) { return std::to_string(test.index); });

// A wobbling outline may cross itself; splitting must still end and give only valid pieces.
TEST(ConvexPiecesCrossing, SelfCrossingOutlineStillEndsWithValidPieces) {
    // The diagonals cross at (1, 1) and the signed area cancels to -4 + 4 = 0, so there is no area
    // to compare the pieces with.
    const std::vector<Vec2> bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    for (const auto& p : convexPieces(bowtie, 8, 0.01f)) {
        EXPECT_GE(p.size(), 3u);
        EXPECT_TRUE(convexCounterclockwise(p));
    }
    std::vector<Vec2> scribble;
    for (int i = 0; i < 40; ++i)
        scribble.push_back({std::cos(static_cast<float>(i) * 2.4f) * (1 + static_cast<float>(i % 3)),
                            std::sin(static_cast<float>(i) * 2.4f)});
    for (const auto& p : convexPieces(scribble, 8, 0.01f)) EXPECT_TRUE(convexCounterclockwise(p));
}

TEST(ConvexHull, DropsInnerAndStraightPoints) {
    // (1, 0) lies on an edge, (1, 1) inside and (0, 2) comes twice, which leaves the four corners
    // of the square.
    const auto hull = convexHull({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 2}});
    EXPECT_EQ(hull.size(), 4u);
    EXPECT_GT(doubleSignedArea(hull), 0);
}

}  // namespace
}  // namespace sr
