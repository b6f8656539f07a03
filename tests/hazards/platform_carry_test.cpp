#include <gtest/gtest.h>

#include <algorithm>

#include "content/prefabs/hazard_prefabs.h"
#include "hazards/movers.h"
#include "player/hacker_level.h"

namespace sr {
namespace {

using test::HackerLevel;

constexpr float kStep = 0.02f;
constexpr float kPlatformTop = 0.375f;  // half the platform's and the lift's height

// The hacker standing on a mover at `at` whose route is `route`, far above the ground.
struct Riding {
    Riding(MoverKind kind, Vec3 at, std::vector<Vec3> route)
        : level(2,
                [&, kind, at, route](Scene& s) {
                    mover = buildMover(s, kind, at, route);
                    connectMover(*mover, s.findWithTag(tags::hacker)->get<hacker_script>());
                },
                {at.x, at.y + kPlatformTop + HackerLevel::kStandY + 0.05f, 0}) {}
    // Steps until the hacker stands on the mover; where it stands, relative to the mover.
    Vec2 land() {
        EXPECT_TRUE(level.settle());
        const Vec3 h = level.position(), m = mover->object().position();
        return {h.x - m.x, h.y - m.y};
    }
    // Steps `n` times; the largest distance of the hacker from where it should stand on the mover.
    float drift(int n, Vec2 standing) {
        float worst = 0;
        for (int i = 0; i < n; ++i) {
            level.game.step(1, kStep);
            const Vec3 h = level.position(), m = mover->object().position();
            worst = std::max(worst, Vec2{h.x - m.x - standing.x, h.y - m.y - standing.y}.length());
        }
        return worst;
    }
    Ref<WaypointMover> mover;
    HackerLevel level;
};

TEST(PlatformCarry, AHorizontalPlatformWhoseFirstLegRunsLeftCarriesItsRider) {
    Riding r(MoverKind::Platform, {10, 6}, {{4, 6}, {14, 6}});
    const Vec2 standing = r.land();
    EXPECT_NEAR(standing.y, kPlatformTop + HackerLevel::kStandY, 0.01f);
    // There and back twice: 6, 10 and 10 units at 5 a second. On the step of each arrival the
    // platform makes its extra step the old way while the carry has already flipped: the
    // rider is 0.2 out until the next arrival puts it back.
    EXPECT_LT(r.drift(300, standing), 0.21f);
    EXPECT_EQ(r.level.hacker().can, 1);
    EXPECT_EQ(r.level.body().velocity().y, 0) << "standing on it reads as standing still";
}

TEST(PlatformCarry, OnARouteWhoseFirstLegRunsRightTheRiderIsCarriedAgainstIt) {
    Riding r(MoverKind::Platform, {10, 6}, {{16, 6}, {4, 6}});
    r.level.game.step(5, kStep);
    const float hackerX = r.level.position().x, platformX = r.mover->object().position().x;
    r.level.game.step(5, kStep);
    EXPECT_GT(r.mover->object().position().x, platformX);
    EXPECT_LT(r.level.position().x, hackerX) << "the carry starts leftwards whatever the platform does";
}

TEST(PlatformCarry, ALiftWhoseFirstLegRunsDownCarriesItsRiderDownAndUp) {
    Riding r(MoverKind::Lift, {10, 8}, {{10, 3}, {10, 12}});
    const Vec2 standing = r.land();
    float lowest = r.mover->object().position().y, highest = lowest;
    float worst = 0;
    for (int i = 0; i < 300; ++i) {
        worst = std::max(worst, r.drift(1, standing));
        lowest = std::min(lowest, r.mover->object().position().y);
        highest = std::max(highest, r.mover->object().position().y);
    }
    EXPECT_LT(lowest, 3.6f);
    EXPECT_GT(highest, 11.4f);
    EXPECT_LT(worst, 0.21f);
    EXPECT_EQ(r.level.hacker().can, 1);
}

}  // namespace
}  // namespace sr
