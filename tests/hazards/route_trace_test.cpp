/*
 * Compares traceRoute, which computes a mover's path without a scene, with a real mover stepped in
 * a headless game. Both get the same start, waypoints and step length, and each traced point is
 * matched against the mover's position after that many steps. Routes with fewer than two waypoints
 * must give an empty trace.
 */
#include "hazards/route_trace.h"

#include <gtest/gtest.h>

#include "content/prefabs/hazard_prefabs.h"
#include "harness/test_game.h"
#include "hazards/movers.h"

namespace sr {
namespace {

constexpr float kStep = 0.02f;

// The level checker relies on the trace landing exactly where the running mover does.
TEST(RouteTrace, FollowsTheRunningMoverStepForStep) {
    struct Case {
        MoverKind kind;
        const MoverTraits& traits;
        Vec2 start;
        std::vector<Vec2> waypoints;
    };
    const Case cases[] = {
        {MoverKind::Platform, movers::platform, {26.5f, -0.38f}, {{22.1f, -0.38f}, {31.3f, -0.38f}}},
        {MoverKind::Lift, movers::lift, {53.5f, 7.1f}, {{53.5f, -0.05f}, {53.5f, 7.45f}}},
        {MoverKind::Saw, movers::saw, {-3, 2}, {{0, 0}, {4.3f, 7.7f}, {9, 1}}},
        {MoverKind::Snowball, movers::snowball, {150, 2.6f}, {{140, 2.6f}, {156, 2.6f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const std::vector<Vec2> trace = traceRoute(c.start, c.waypoints, c.traits, kStep);
        test::TestGame game;
        std::vector<Vec3> route;
        for (Vec2 w : c.waypoints) route.emplace_back(w);
        WaypointMover& mover = buildMover(game.scene(), c.kind, c.start, route);
        game.ready();
        ASSERT_GT(trace.size(), 100u);
        ASSERT_EQ(trace.front(), c.start);
        int turns = 0;
        for (std::size_t i = 1; i < trace.size(); ++i) {
            // Read before the step, so that a change of target during it counts as one turn.
            const int target = mover.target();
            game.step(1, kStep);
            turns += mover.target() != target;
            // Compared exactly, without tolerance: a small rounding difference would add up over
            // the steps. The first mismatch ends the test.
            ASSERT_EQ(mover.object().position().xy(), trace[i]) << "step " << i;
        }
        // To waypoint 0, then out and back twice.
        EXPECT_EQ(turns, 1 + 2 * 2 * (static_cast<int>(c.waypoints.size()) - 1));
    }
}

TEST(RouteTrace, IsEmptyWithoutARoute) {
    EXPECT_TRUE(traceRoute({0, 0}, {}, movers::saw, kStep).empty());
    EXPECT_TRUE(traceRoute({0, 0}, {{5, 0}}, movers::saw, kStep).empty());
}

}  // namespace
}  // namespace sr
