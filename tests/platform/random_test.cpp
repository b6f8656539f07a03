/*
 * Draws from two generators with one seed in lockstep, so each comparison also shows that both
 * have consumed the same amount of state; a second test covers integer ranges that hold no values.
 */
#include <gtest/gtest.h>

#include "platform/random.h"

namespace sr {
namespace {

TEST(Random, SameSeedSameSequenceAndValuesStayInRange) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const float f = a.range(-1.0f, 1.0f);
        EXPECT_EQ(f, b.range(-1.0f, 1.0f));
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        // The integer range excludes its upper bound, so this gives 3 to 6, while the float check
        // above accepts 1.0 itself.
        const int n = a.range(3, 7);
        EXPECT_EQ(n, b.range(3, 7));
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 7);
        const Vec2 p = a.insideUnitCircle();
        EXPECT_EQ(p, b.insideUnitCircle());
        EXPECT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
}

TEST(Random, EmptyIntRangeGivesItsLowerBound) {
    Random r(1);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
}

}  // namespace
}  // namespace sr
