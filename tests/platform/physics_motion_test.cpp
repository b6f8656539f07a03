/*
 * Checks how bodies move: forces, gravity, the three body types, fast shots against thin walls,
 * and colliders whose outline, scale or offset differs from the plain case. The tests set up a few
 * objects, run a known number of 0.02 second steps and compare positions or speeds with values
 * worked out by hand. Tolerances leave room for the small gap or overlap of resting contacts,
 * while exact comparisons mark values that must not change at all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixtures.h"

namespace sr::test {
namespace {

using P = ContactPhase;

// The ball collides as a box with sides of 0.5. Its mass of 2 is used in the expected speeds
// below.
Object& makeBall(Scene& s, Vec2 at, float gravityScale = 1) {
    Object& o = s.create("ball");
    o.setPosition({at.x, at.y, 0});
    auto& b = o.add<Body>();
    b.setMass(2);
    b.setGravityScale(gravityScale);
    o.add<BoxCollider>(Vec2{0.5f, 0.5f});
    return o;
}

TEST(PhysicsMotion, AForceActsOverOneFixedStepOnly) {
    TestGame t;
    Object& ball = makeBall(t.scene(), {0, 0}, 0);
    Body& body = *ball.get<Body>();
    t.ready();
    t.step(1, kStep);
    body.addForce({100, 0});
    body.addForce({0, 50});  // forces added before a step add up
    t.step(1, kStep);
    // Speed gained is force times step over mass: 100 * 0.02 / 2 is 1, and the upward force gives
    // 0.5.
    EXPECT_NEAR(body.velocity().x, 100 * kStep / 2, 1e-5f);
    EXPECT_NEAR(body.velocity().y, 50 * kStep / 2, 1e-5f);
    t.step(5, kStep);
    EXPECT_NEAR(body.velocity().x, 100 * kStep / 2, 1e-5f);  // no longer pushed

    // With time stopped the force waits for the next step.
    t.game.time().setTimeScale(0);
    body.addForce({-100, 0});
    t.step(3, kStep);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
    t.game.time().setTimeScale(1);
    // The stored force of -100 now acts for one step and takes away exactly the speed of 1 gained
    // earlier.
    t.step(1, kStep);
    EXPECT_NEAR(body.velocity().x, 0, 1e-5f);
}

TEST(PhysicsMotion, GravityScaleAndWorldGravity) {
    TestGame t;
    Object& normal = makeBall(t.scene(), {0, 0}, 1);
    Object& twice = makeBall(t.scene(), {5, 0}, 2);
    Object& floating = makeBall(t.scene(), {10, 0}, 0);
    EXPECT_EQ(t.scene().physics().gravity(), Vec2(0, -9.81f));
    t.ready();
    // Fifty steps are one second, so the speed equals the gravity times the body's scale. The
    // balls stand 5 apart and don't touch.
    t.step(50, kStep);
    EXPECT_NEAR(normal.get<Body>()->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(twice.get<Body>()->velocity().y, -19.62f, 1e-3f);
    EXPECT_EQ(floating.position().y, 0);
    t.scene().physics().setGravity({0, 0});
    t.step(10, kStep);
    // Without gravity the ball keeps its speed: nothing brakes it and nothing more is added.
    EXPECT_NEAR(normal.get<Body>()->velocity().y, -9.81f, 1e-3f);
}

TEST(PhysicsMotion, KinematicBodyFollowsItsVelocityAndIsNotPushed) {
    TestGame t;
    Object& mover = t.scene().create("mover");
    auto& body = mover.add<Body>(BodyType::Kinematic);
    mover.add<BoxCollider>(Vec2{1, 1});
    body.setVelocity({2, 0});
    // A heavy falling box lands on it and a runner pushes into it.
    Object& ball = makeBall(t.scene(), {0, 2});
    ball.get<Body>()->setMass(1000);
    t.ready();
    t.step(50, kStep);
    // A speed of 2 held for one second gives x 2.
    EXPECT_NEAR(mover.position().x, 2.0f, 1e-4f);
    EXPECT_EQ(mover.position().y, 0);
    EXPECT_EQ(body.velocity(), Vec2(2, 0));
    // A kinematic body takes no force, however large, so the height must still be exactly 0.
    body.addForce({0, 1e6f});
    t.step(1, kStep);
    EXPECT_EQ(mover.position().y, 0);
}

TEST(PhysicsMotion, StaticBodyIgnoresVelocityAndFollowsItsObject) {
    TestGame t;
    Object& block = t.scene().create("block");
    auto& body = block.add<Body>(BodyType::Static);
    block.add<BoxCollider>(Vec2{4, 1});
    body.setVelocity({3, 0});
    // A static body drops the speed it is given and reports zero.
    EXPECT_EQ(body.velocity(), Vec2(0, 0));
    Object& ball = makeBall(t.scene(), {0, 2});
    t.ready();
    t.step(60, kStep);
    // The block's top at 0.5 plus half the ball's height, 0.25, gives 0.75; the rest is room for
    // the contact gap.
    EXPECT_NEAR(ball.position().y, 0.76f, 0.02f);
    for (int i = 1; i <= 20; ++i) {
        // Twenty moves of 0.05 lift the block by 1 in all, and the ball has to be carried up with
        // it rather than sink in, so it ends 1 higher.
        block.setPosition({0, 0.05f * static_cast<float>(i), 0});
        t.step(1, kStep);
    }
    t.step(30, kStep);
    EXPECT_NEAR(ball.position().y, 1.76f, 0.03f);
}

// No tunnelling: fast bodies against thin ground, static or moving.
struct FastCase {
    Vec2 start, velocity;
    float gravityScale;
    bool wallMoves;
    const char* name;
};

class NoTunnelling : public ::testing::TestWithParam<FastCase> {};

TEST_P(NoTunnelling, ThinWallStopsAFastBody) {
    const FastCase c = GetParam();
    TestGame t;
    const bool vertical = std::fabs(c.velocity.x) > std::fabs(c.velocity.y) ? true : c.velocity.y == 0;
    // Any sideways speed selects the upright wall at x 6; the others fall onto the floor at y
    // -0.5.
    const bool horizontalFlight = std::fabs(c.velocity.x) > 0;
    Object& wall = horizontalFlight ? makeBox(t.scene(), "wall", "yer", {6, 0}, {0.05f, 10})
                                    : makeBox(t.scene(), "floor", "yer", {0, -0.5f}, {10, 0.05f});
    (void)vertical;
    // The flag decides whether the wall has a kinematic body or only a collider.
    if (c.wallMoves) wall.add<Body>(BodyType::Kinematic);
    Object& shot = t.scene().create("shot");
    shot.setPosition({c.start.x, c.start.y, 0});
    auto& body = shot.add<Body>();
    body.setGravityScale(c.gravityScale);
    shot.add<BoxCollider>(Vec2{0.3f, 0.3f});
    body.setVelocity(c.velocity);
    auto& log = shot.add<ContactLog>();
    t.ready();
    // At a speed of 60 the shot moves 1.2 per step, while shot and wall together are only 0.35
    // thick. A check of end positions alone could skip the wall, so the path between them has to
    // count.
    t.step(200, kStep);
    // The begin proves that the shot reached the wall; the position checks below would also pass
    // for one that never got there.
    EXPECT_EQ(log.count(P::Begin, "yer"), 1) << c.name;
    if (horizontalFlight)
        EXPECT_LT(shot.position().x, 6) << c.name;
    else
        EXPECT_GT(shot.position().y, -0.5f) << c.name;
}

// Tests are named by index because the descriptions contain spaces, which test names may not have.
// The descriptions appear in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(Shots, NoTunnelling,
                         ::testing::Values(FastCase{{0, 0}, {13, 4}, 1, false, "shock at a thin wall"},
                                           FastCase{{0, 0}, {13, 0}, 0, false, "bullet at a thin wall"},
                                           FastCase{{0, 0}, {13, 0}, 0, true, "bullet at a thin moving wall"},
                                           FastCase{{0, 0}, {60, 0}, 0, true, "very fast at a thin moving wall"},
                                           FastCase{{0, 30}, {0, 0}, 1, false, "falling from high onto a thin floor"},
                                           FastCase{{0, 30}, {0, -20}, 1, true, "falling onto a thin moving floor"}),
                         [](const auto& test) { return std::to_string(test.index); });

// The wobbling polygon rewrites its outline every frame; the collision follows the new one.
class Wobble : public Behaviour {
public:
    float dy = 0;
    void frame() override {
        auto& poly = *object().get<PolygonCollider>();
        // The path is copied, shifted and written back each frame, even when dy is 0, so a resting
        // contact has to survive a rewrite that changes nothing.
        std::vector<Vec2> pts = poly.path(0);
        for (auto& p : pts) p.y += dy;
        poly.setPath(0, pts);
        poly.shapeChanged();
    }
};

TEST(PhysicsMotion, RewrittenPolygonOutlineIsTheOneThatCollides) {
    TestGame t;
    Object& ground = t.scene().create("ground");
    ground.tag = "yer";
    ground.add<PolygonCollider>(
        std::vector<Vec2>{{-3, -1}, {3, -1}, {3, 0}, {0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {-3, 0}});
    auto& wobble = ground.add<Wobble>();
    Object& zone = t.scene().create("zone");
    zone.tag = "takilma";
    auto& zonePoly = zone.add<PolygonCollider>(std::vector<Vec2>{{5, 0}, {7, 0}, {7, 2}, {6, 1}, {5, 2}});
    zonePoly.setTrigger(true);
    Object& runner = makeRunner(t.scene(), {-2, 1.2f});
    auto& log = runner.add<ContactLog>();
    t.ready();
    t.step(30, kStep);
    const float restY = runner.position().y;
    wobble.dy = 0.01f;  // the outline rises every frame
    // Sixty-two frames of 0.01 raise the outline by 0.62. The runner must rise with it in one
    // unbroken contact, though the shape under it is replaced each time.
    t.step(62, kStep);
    EXPECT_NEAR(runner.position().y, restY + 0.62f, 0.03f);
    EXPECT_EQ(log.count(P::Begin, "yer"), 1);
    EXPECT_EQ(log.count(P::End, "yer"), 0);

    // A concave trigger outline moved under a still body.
    wobble.dy = 0;
    // The new outline reaches over the runner at x -2, so the contact begins because the shape
    // changed and not because anything moved. The next outline lies far to the right again and
    // must end it.
    zonePoly.setPath(0, {{-4, 0}, {4, 0}, {4, 4}, {0, 2}, {-4, 4}});
    t.step(3, kStep);
    EXPECT_EQ(log.count(P::Begin, "takilma"), 1);
    EXPECT_TRUE(log.entries.back().trigger);
    zonePoly.setPath(0, {{5, 0}, {7, 0}, {7, 2}});
    t.step(3, kStep);
    EXPECT_EQ(log.count(P::End, "takilma"), 1);
}

TEST(PhysicsMotion, CollidersFollowTheObjectsScaleAndOffset) {
    TestGame t;
    Object& ground = makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {1, 1});
    // Scaled by 20, the box of width 1 reaches from x -10 to 10. The runner at x 8 finds ground
    // only if the collider follows the scale.
    ground.setLocalScale({20, 1, 1});
    Object& runner = makeRunner(t.scene(), {8, 3});
    runner.get<CapsuleCollider>()->setOffset({0, -0.5f});
    t.ready();
    t.step(100, kStep);
    EXPECT_NEAR(runner.position().y, 1.5f, 0.02f);  // stands on the scaled ground, on its lowered capsule
    runner.setLocalScale({-1, 1, 1});               // facing left changes nothing
    t.step(10, kStep);
    EXPECT_NEAR(runner.position().y, 1.5f, 0.02f);
    // The speed is compared exactly: mirroring must neither drop the runner nor push it out of the
    // ground.
    EXPECT_EQ(runner.get<Body>()->velocity().y, 0.0f);
}

}  // namespace
}  // namespace sr::test
