/*
 * Pins down the path of the waypoint movers: the order of their targets, the step on which they
 * turn, their speed, spin and mirrored scale. Each case builds a mover with buildMover, runs the
 * created hooks through ready(), and then advances in frames of 0.02 s so that positions can be
 * worked out by hand. Route bundles this sequence; the parent test does it by hand because it must
 * put the mover under another object before the hooks run.
 */
#include <gtest/gtest.h>

#include "content/prefabs/hazard_prefabs.h"
#include "harness/test_game.h"
#include "hazards/movers.h"

namespace sr {
namespace {

// At 5 units a second this makes 0.1 units a step, and at the snowball's 8 units a second 0.16.
constexpr float kStep = 0.02f;

// A mover in open space (no ground, no hacker), stepped in whole fixed steps.
struct Route {
    Route(MoverKind moverKind, Vec3 from, std::vector<Vec3> route)
        : kind(moverKind), start(from), waypoints(std::move(route)) {
        mover = buildMover(game.scene(), kind, start, waypoints);
        game.ready();
    }
    void steps(int n = 1) { game.step(n, kStep); }
    Vec3 at() { return mover->object().position(); }

    MoverKind kind;
    Vec3 start;
    std::vector<Vec3> waypoints;
    test::TestGame game;
    // Declared after `game`, so the reference is destroyed before the scene that holds the mover.
    Ref<WaypointMover> mover;
};

TEST(MoverRoute, ThreeWaypointsAreVisitedABCBAWithTheScaleOfEachLeg) {
    for (MoverKind kind : {MoverKind::Platform, MoverKind::Lift, MoverKind::Saw, MoverKind::Snowball}) {
        Route r(kind, {-2, 10}, {{0, 10}, {5, 10}, {10, 10}});
        const Vec3 forward = kind == MoverKind::Snowball ? Vec3(-1.5f, 2.5f, 3) : Vec3(-1, 1, 1);
        const Vec3 back = kind == MoverKind::Snowball ? Vec3(1.5f, 2.5f, 3) : Vec3(1, 1, 1);
        struct Leg {
            int target;
            Vec3 scale;
        };
        std::vector<Leg> legs;
        int target = r.mover->target();
        // The target is compared after each step, so a leg is recorded on the very step of the
        // turn and its scale must already have changed by then. The limit of 2000 steps ends the
        // loop if the mover stops turning.
        for (int i = 0; i < 2000 && legs.size() < 6; ++i) {
            r.steps();
            if (r.mover->target() != target) {
                target = r.mover->target();
                legs.push_back({target, r.mover->object().localScale()});
            }
        }
        // Leaving A and B forwards, then C and B backwards, then A forwards again.
        const std::vector<int> targets{1, 2, 1, 0, 1, 2};
        const std::vector<Vec3> scales{forward, forward, back, back, forward, forward};
        ASSERT_EQ(legs.size(), 6u);
        for (std::size_t i = 0; i < legs.size(); ++i) {
            EXPECT_EQ(legs[i].target, targets[i]) << "leg " << i;
            EXPECT_EQ(legs[i].scale, scales[i]) << "leg " << i;
        }
        EXPECT_EQ(r.mover->waypoints().size(), 3u);
    }
}

TEST(MoverRoute, TheArrivalTestLooksBeforeTheMoveSoOneMoreStepFollowsTheOldDirection) {
    // A saw at 5 units a second: 0.1 a step, towards A at x = 0 from x = -1.05.
    Route r(MoverKind::Saw, {-1.05f, 10}, {{0, 10}, {0, 20}});
    // The sixth step measures 0.55 from A, not yet an arrival, and moves to -0.45. The seventh
    // measures 0.45, switches the target to B, yet still moves 0.1 to the right. Starting at -1.05
    // keeps both distances well clear of 0.5, where rounding could decide.
    r.steps(6);
    EXPECT_NEAR(r.at().x, -0.45f, 1e-4f) << "within 0.5 of A, but measured before the move";
    EXPECT_EQ(r.mover->target(), 0);
    r.steps();
    EXPECT_NEAR(r.at().x, -0.35f, 1e-4f) << "the extra step along the old direction";
    EXPECT_NEAR(r.at().y, 10, 1e-4f);
    EXPECT_EQ(r.mover->target(), 1);
    r.steps();
    // From where it stood, straight at B.
    const Vec2 dir = Vec2{0.35f, 10} * (1 / Vec2{0.35f, 10}.length());
    // The direction is almost straight up: this step gains only about 0.0035 in x and nearly the
    // full 0.1 in y.
    EXPECT_NEAR(r.at().x, -0.35f + 0.1f * dir.x, 1e-4f);
    EXPECT_NEAR(r.at().y, 10 + 0.1f * dir.y, 1e-4f);
}

TEST(MoverRoute, StartingBesideTheFirstWaypointItHeadsForTheSecondAtOnce) {
    // 0.3 from the first waypoint is already inside the arrival distance of 0.5, so the very first
    // step switches the target.
    Route r(MoverKind::Platform, {0.3f, 10}, {{0, 10}, {8, 10}});
    r.steps();
    EXPECT_EQ(r.mover->target(), 1);
    EXPECT_EQ(r.mover->object().localScale(), Vec3(-1, 1, 1));
    const float x = r.at().x;
    r.steps();
    EXPECT_NEAR(r.at().x, x + 0.1f, 1e-4f);
}

TEST(MoverRoute, WaypointsAreHandedToTheParentAndStayPut) {
    test::TestGame game;
    Object& holder = game.scene().create("holder");
    holder.setPosition({100, 0});
    WaypointMover& mover = buildMover(game.scene(), MoverKind::Saw, {-2, 10}, {{0, 10}, {5, 10}});
    // The parent is set before ready(), so that the waypoints end up under the holder.
    mover.object().setParent(&holder);
    game.ready();
    game.step(1, kStep);
    ASSERT_EQ(mover.waypoints().size(), 2u);
    EXPECT_TRUE(mover.object().children().empty());
    for (const auto& w : mover.waypoints()) EXPECT_EQ(w->parent(), &holder);
    // World positions survive the change of parent, although the holder itself stands at x = 100.
    EXPECT_EQ(mover.waypoints()[0]->position(), Vec3(0, 10));
    EXPECT_EQ(mover.waypoints()[1]->name, "nokta2");
    // 100 steps are 10 units of travel, enough to reach the second waypoint and turn back, and the
    // waypoint must not have moved along.
    game.step(100, kStep);
    EXPECT_EQ(mover.waypoints()[1]->position(), Vec3(5, 10));
}

TEST(MoverRoute, WithFewerThanTwoWaypointsItStaysWhereItIsAndStillSpins) {
    for (const std::vector<Vec3>& waypoints : {std::vector<Vec3>{}, std::vector<Vec3>{{5, 10}}}) {
        Route r(MoverKind::Saw, {0, 10}, waypoints);
        r.steps(100);
        EXPECT_EQ(r.at(), Vec3(0, 10)) << waypoints.size() << " waypoints";
        EXPECT_EQ(r.mover->target(), 0);
        // 100 steps of 5 degrees: the angle keeps growing and is not wrapped at 360.
        EXPECT_FLOAT_EQ(r.mover->object().localRotation(), 500);
    }
}

TEST(MoverRoute, SawsSpinFiveDegreesAStepSnowballsTwentyFiveAndSnowballsAreFaster) {
    Route saw(MoverKind::Saw, {-20, 10}, {{0, 10}, {5, 10}});
    Route ball(MoverKind::Snowball, {-20, 10}, {{0, 10}, {5, 10}});
    // 50 steps are one second, so the distances covered, 5 and 8 units, are the speeds. The first
    // waypoint is 20 units off, so no turn disturbs them.
    saw.steps(50);
    ball.steps(50);
    EXPECT_FLOAT_EQ(saw.mover->object().localRotation(), 250);
    EXPECT_FLOAT_EQ(ball.mover->object().localRotation(), 1250);
    EXPECT_NEAR(saw.at().x, -15, 1e-3f);
    EXPECT_NEAR(ball.at().x, -12, 1e-3f);
}

}  // namespace
}  // namespace sr
