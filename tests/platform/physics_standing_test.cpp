/*
 * Checks that a body standing on flat ground reads a vertical velocity of exactly 0 step after
 * step, while sliding and jumping bodies keep theirs. Steer records that velocity and sets the
 * horizontal one in each fixed step; Mover shifts a platform and carries its rider from the
 * persist handler. The tests step until the contact log shows a landing, note how long the
 * recorded list is, run on and count the exact zeros from there. Expected distances and speeds
 * assume a fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include "physics_fixtures.h"

namespace sr::test {
namespace {

// Steers like the hacker: every fixed step, velocity := (horizontal * 7.5, current vertical).
class Steer : public Behaviour {
public:
    float horizontal = 0;
    std::vector<float> vy;  // vertical velocity seen after each step (read in the next one)
    void fixedStep() override {
        Body& b = *object().get<Body>();
        // Recorded before the write below, which hands the same vertical value back, so steering
        // changes x alone.
        vy.push_back(b.velocity().y);
        b.setVelocity({horizontal * 7.5f, b.velocity().y});
    }
};

// A platform or lift as the movers do it: moves its own position each fixed step between two
// points and moves a touching hacker by the same amount in its persist handler.
class Mover : public Behaviour {
public:
    Vec2 a, b;
    float speed = 5;
    bool towardsB = true;
    int persists = 0;
    // The shift made by the latest fixedStep, kept so that contactPersist can give the rider
    // exactly the same one.
    Vec2 lastStep;
    void fixedStep() override {
        const Vec3 p = object().position();
        const Vec2 target = towardsB ? b : a;
        const Vec2 d = target - p.xy();
        const float len = d.length();
        // One step is 5 * 0.02 = 0.1 units along the line to the target. Exactly on the target len
        // is 0 and the division would lead to NaN, hence the zero step.
        lastStep = len > 0 ? d * (speed * 0.02f / len) : Vec2{};
        object().setPosition({p.x + lastStep.x, p.y + lastStep.y, p.z});
        // len was measured before this move, so the platform turns near the end point without
        // having to hit it, and the new direction applies from the next step.
        if (len < 0.5f) towardsB = !towardsB;
    }
    void contactPersist(const Contact& c) override {
        if (c.other.tag != "hacker") return;
        ++persists;
        const Vec3 p = c.other.position();
        c.other.setPosition({p.x + lastStep.x, p.y + lastStep.y, p.z});
    }
};

int exactZeros(const std::vector<float>& v, std::size_t from) {
    int n = 0;
    // No tolerance here: even a tiny leftover speed must count as movement. A start beyond the end
    // of the list gives 0.
    for (std::size_t i = from; i < v.size(); ++i) n += v[i] == 0.0f;
    return n;
}

enum class Floor { Box, Tiles, Outline };

struct StandCase {
    Floor floor;
    float horizontal;
    const char* name;
};

class StandingStill : public ::testing::TestWithParam<StandCase> {};

TEST_P(StandingStill, VerticalVelocityIsExactlyZeroOnEveryStep) {
    const StandCase c = GetParam();
    TestGame t;
    Scene& s = t.scene();
    switch (c.floor) {
        case Floor::Box: makeBox(s, "ground", "yer", {0, -0.5f}, {400, 1}); break;
        case Floor::Tiles:
            // Tile i spans i to i + 1, so the 400 tiles cover -200 to 200 and the runner crosses a
            // seam at each whole x.
            for (int i = -200; i < 200; ++i) makeBox(s, "tile", "yer", {static_cast<float>(i) + 0.5f, -0.5f}, {1, 1});
            break;
        case Floor::Outline: {
            Object& g = s.create("ground");
            g.tag = "yer";
            std::vector<Vec2> outline;
            // 81 points 5 units apart make a top of 80 collinear edges at y = 0; the two points at
            // y = -1 then close the shape.
            for (int i = 0; i <= 80; ++i) outline.push_back({-200.0f + 5.0f * static_cast<float>(i), 0});
            outline.push_back({200, -1});
            outline.push_back({-200, -1});
            g.add<PolygonCollider>(outline);
            break;
        }
    }
    Object& runner = makeRunner(s, {0, 1.5f});
    auto& steer = runner.add<Steer>();
    auto& log = runner.add<ContactLog>();
    t.ready();
    ASSERT_TRUE(t.stepUntil([&] { return log.count(ContactPhase::Begin, "yer") > 0; }, 100, kStep));
    t.step(2, kStep);
    steer.horizontal = c.horizontal;
    // The next entry is read at the start of the coming step and still shows the warm-up, so it is
    // skipped: 1000 steps leave 999 entries to check.
    const std::size_t from = steer.vy.size() + 1;
    t.step(1000, kStep);
    EXPECT_EQ(exactZeros(steer.vy, from), static_cast<int>(steer.vy.size() - from)) << c.name;
    EXPECT_GE(log.touching("yer"), 1) << c.name;
    // 1000 steps of 0.02 s at 7.5 units per second make 150 units, which stays on floors that
    // reach 200 either way.
    EXPECT_NEAR(runner.position().x, c.horizontal * 7.5f * 20.0f, 0.2f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Floors, StandingStill,
                         ::testing::Values(StandCase{Floor::Box, 0, "still on a box"},
                                           StandCase{Floor::Box, 1, "running on a box"},
                                           StandCase{Floor::Tiles, 0, "still on tiles"},
                                           StandCase{Floor::Tiles, 1, "running over tile seams"},
                                           StandCase{Floor::Tiles, -1, "running left over tile seams"},
                                           StandCase{Floor::Outline, 1, "running on an outline"}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST(Standing, LandingGivesAnExactZeroAtOnceAndAJumpLeavesIt) {
    TestGame t;
    makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {20, 1});
    Object& runner = makeRunner(t.scene(), {0, 4});
    auto& steer = runner.add<Steer>();
    auto& log = runner.add<ContactLog>();
    t.ready();
    ASSERT_TRUE(t.stepUntil([&] { return log.count(ContactPhase::Begin, "yer") > 0; }, 200, kStep));
    EXPECT_EQ(runner.get<Body>()->velocity().y, 0.0f);

    // A jump as the hacker makes it: 3000 over one step on a body of 5.
    runner.get<Body>()->addForce({0, 3000});
    // Taken before the step: entry jumpedAt still shows the speed before the jump and the next one
    // the take-off speed, 12 - 0.196 = about 11.8. The slice below starts after both.
    const std::size_t jumpedAt = steer.vy.size();
    t.step(1, kStep);
    EXPECT_NEAR(runner.get<Body>()->velocity().y, 3000 * 0.02f / 5 - 9.81f * 0.02f, 1e-3f);
    ASSERT_TRUE(t.stepUntil([&] { return log.count(ContactPhase::Begin, "yer") > 1; }, 300, kStep));
    // In the air the velocity is free: at most the apex step passes through 0.
    EXPECT_LE(exactZeros(std::vector<float>(steer.vy.begin() + static_cast<long>(jumpedAt) + 2, steer.vy.end()), 0), 1);
    EXPECT_EQ(runner.get<Body>()->velocity().y, 0.0f);
}

TEST(Standing, SlidingDownASlopeOrAWallIsNotHeld) {
    TestGame t;
    Object& slope = t.scene().create("slope");
    slope.tag = "yer";
    slope.add<PolygonCollider>(std::vector<Vec2>{{-10, 0}, {10, -11.5f}, {10, -12}, {-10, -12}});  // about 30 degrees
    Object& wall = makeBox(t.scene(), "wall", "Untagged", {20, 5}, {1, 10});
    (void)wall;
    Object& onSlope = makeRunner(t.scene(), {-5, 1});
    Object& atWall = makeRunner(t.scene(), {19, 8});
    auto& steer = atWall.add<Steer>();
    steer.horizontal = 1;  // pressing into the wall while falling
    t.ready();
    // 40 steps are 0.8 s, in which a free fall covers about 3.1 units, so the runner starting at y
    // = 8 is still beside the wall, whose foot is at y = 0.
    t.step(40, kStep);
    EXPECT_LT(onSlope.get<Body>()->velocity().y, -1);
    EXPECT_LT(atWall.get<Body>()->velocity().y, -1);
}

// The standing hacker on a platform moved by position (and carried by the platform's
// behaviour) reads 0 and the platform hears persist on every step.
struct RideCase {
    Vec2 a, b;
    const char* name;
};

class Riding : public ::testing::TestWithParam<RideCase> {};

TEST_P(Riding, PlatformMovedByPositionCarriesAStillRider) {
    const RideCase c = GetParam();
    TestGame t;
    Object& platform = makeBox(t.scene(), "platform", "hareketli_yer", c.a, {4, 0.5f});
    auto& mover = platform.add<Mover>();
    mover.a = c.a;
    mover.b = c.b;
    Object& rider = makeRunner(t.scene(), {c.a.x, c.a.y + 1.3f});
    // Its horizontal stays 0, so the rider's own velocity does not follow the platform; the
    // position change made by Mover has to carry it.
    auto& steer = rider.add<Steer>();
    auto& log = rider.add<ContactLog>();
    t.ready();
    ASSERT_TRUE(t.stepUntil([&] { return log.count(ContactPhase::Begin, "hareketli_yer") > 0; }, 100, kStep));
    t.step(10, kStep);
    const int persistsBefore = mover.persists;
    const int endsBefore = log.count(ContactPhase::End);
    const Vec2 offset = rider.position().xy() - platform.position().xy();
    const std::size_t from = steer.vy.size() + 1;
    t.step(600, kStep);  // several trips
    EXPECT_EQ(mover.persists - persistsBefore, 600) << c.name;
    EXPECT_EQ(exactZeros(steer.vy, from), static_cast<int>(steer.vy.size() - from)) << c.name;
    EXPECT_EQ(log.count(ContactPhase::End), endsBefore) << c.name;
    const Vec2 now = rider.position().xy() - platform.position().xy();
    EXPECT_NEAR(now.x, offset.x, 1e-3f) << c.name;
    EXPECT_NEAR(now.y, offset.y, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Routes, Riding,
                         ::testing::Values(RideCase{{0, 0}, {10, 0}, "sideways"}, RideCase{{0, 0}, {0, -8}, "lift"},
                                           RideCase{{0, 0}, {6, 4}, "diagonal"}),
                         [](const auto& test) { return std::to_string(test.index); });

}  // namespace
}  // namespace sr::test
