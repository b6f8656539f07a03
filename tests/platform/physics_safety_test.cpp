#include <gtest/gtest.h>

#include <limits>

#include "physics_fixtures.h"

// Handlers that destroy, disable or remove things while contacts are being delivered. Run
// under the sanitizer build these also prove that nothing is touched after it is freed.
namespace sr::test {
namespace {

using P = ContactPhase;

struct Landing {
    TestGame t;
    Object* ground;
    Object* runner;
    ContactLog* groundLog;
    ContactLog* runnerLog;

    Landing() {
        ground = &makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {20, 1});
        groundLog = &ground->add<ContactLog>();
        runner = &makeRunner(t.scene(), {0, 2});
        runnerLog = &runner->add<ContactLog>();
        t.ready();
    }
    bool landed() const { return runnerLog->count(P::Begin, "yer") > 0; }
};

TEST(PhysicsSafety, DestroyingTheOtherObjectInABeginHandler) {
    Landing l;
    bool groundBegan = false;
    l.runnerLog->onContact = [&](const Contact& c, ContactPhase phase) {
        if (phase == P::Begin) l.t.scene().destroy(c.other);
    };
    l.groundLog->onContact = [&](const Contact&, ContactPhase phase) { groundBegan |= phase == P::Begin; };
    l.t.step(60, kStep);
    EXPECT_TRUE(groundBegan);  // delivered in the same round, before the removal
    EXPECT_EQ(l.t.scene().findWithTag("yer"), nullptr);
    EXPECT_EQ(l.runnerLog->count(P::Begin, "yer"), 1);
    EXPECT_EQ(l.runnerLog->count(P::End, "yer"), 1);  // its contact ended with the ground
    EXPECT_LT(l.runner->position().y, 0);             // and it falls
}

// Both would remove the other; the one removed first hears nothing more.
TEST(PhysicsSafety, AnObjectOnItsWayOutHearsNoMore) {
    Landing l;
    int runnerHeard = 0, groundHeard = 0;
    l.runnerLog->onContact = [&](const Contact& c, ContactPhase) {
        ++runnerHeard;
        l.t.scene().destroy(c.other);
    };
    l.groundLog->onContact = [&](const Contact& c, ContactPhase) {
        ++groundHeard;
        l.t.scene().destroy(c.other);
    };
    l.t.step(60, kStep);
    EXPECT_EQ(l.t.scene().objectCount(), 1u);
    EXPECT_TRUE(runnerHeard == 0 || groundHeard == 0);
}

TEST(PhysicsSafety, DestroyingItselfInAPersistHandlerAfterSomeSteps) {
    Landing l;
    int persists = 0;
    l.runnerLog->onContact = [&](const Contact&, ContactPhase phase) {
        if (phase == P::Persist && ++persists == 5) l.t.scene().destroy(*l.runner);
    };
    l.t.step(60, kStep);
    EXPECT_EQ(persists, 5);
    EXPECT_EQ(l.t.scene().findWithTag("hacker"), nullptr);
    EXPECT_EQ(l.groundLog->count(P::End, "hacker"), 1);
}

// A coin switches its collider off on the trigger begin; the hacker counts the same contact.
TEST(PhysicsSafety, DisablingAColliderInsideItsHandler) {
    TestGame t;
    Object& coin = makeBox(t.scene(), "coin", "altin", {0, 1}, {0.5f, 0.5f});
    coin.get<BoxCollider>()->setTrigger(true);
    auto& coinLog = coin.add<ContactLog>();
    coinLog.onContact = [&](const Contact& c, ContactPhase phase) {
        if (phase == P::Begin) c.ownCollider->setEnabled(false);
    };
    Object& runner = makeRunner(t.scene(), {0, 4});
    auto& log = runner.add<ContactLog>();
    t.ready();
    t.step(100, kStep);
    EXPECT_EQ(coinLog.count(P::Begin), 1);
    EXPECT_EQ(log.count(P::Begin, "altin"), 1);
    EXPECT_EQ(log.count(P::End, "altin"), 1);
    EXPECT_EQ(coinLog.count(P::End), 1);

    // Switched on again while the hacker stands inside it: a new begin.
    runner.setPosition({0, 1, 0});
    runner.get<Body>()->setGravityScale(0);
    runner.get<Body>()->setVelocity({0, 0});
    t.step(2, kStep);
    coin.get<BoxCollider>()->setEnabled(true);
    t.step(3, kStep);
    EXPECT_EQ(log.count(P::Begin, "altin"), 2);
}

// The goal device takes the hacker's body away: the object, its behaviours and its collider
// stay, the collider now static.
TEST(PhysicsSafety, RemovingABodyInsideAHandlerLeavesTheObjectStanding) {
    Landing l;
    l.runnerLog->onContact = [&](const Contact&, ContactPhase phase) {
        if (phase == P::Persist && l.runner->get<Body>()) l.t.scene().removeComponent(*l.runner->get<Body>());
    };
    l.t.step(60, kStep);
    ASSERT_EQ(l.runner->get<Body>(), nullptr);
    ASSERT_NE(l.runner->get<CapsuleCollider>(), nullptr);
    EXPECT_EQ(l.runnerLog->count(P::End, "yer"), 1);  // static against static: no touch
    const Vec3 at = l.runner->position();
    l.t.step(30, kStep);
    EXPECT_EQ(l.runner->position(), at);

    // Its collider still meets moving things, and follows its object when moved.
    Object& ball = makeRunner(l.t.scene(), {at.x, at.y + 4}, "ball");
    auto& ballLog = ball.add<ContactLog>();
    l.t.step(60, kStep);
    EXPECT_EQ(ballLog.count(P::Begin, "hacker"), 1);
    l.runner->setPosition({at.x + 10, at.y, 0});
    l.t.step(60, kStep);
    EXPECT_EQ(ballLog.count(P::End, "hacker"), 1);
}

// A removal ends contacts at the safe point; an end handler that removes something else, whose
// end handler removes yet another, all runs through without touching freed memory.
TEST(PhysicsSafety, EndHandlersThatDestroyMoreDuringTheSafePoint) {
    TestGame t;
    makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {40, 1});
    std::vector<Object*> boxes;
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 4; ++i) {
        Object& b = makeRunner(t.scene(), {static_cast<float>(i) * 1.0f, 1.05f}, "box" + std::to_string(i));
        b.get<CapsuleCollider>()->setSize({1.02f, 2});  // each touches its neighbours
        b.get<Body>()->setGravityScale(0);
        boxes.push_back(&b);
        logs.push_back(&b.add<ContactLog>());
    }
    t.ready();
    t.step(5, kStep);
    int ends = 0;
    for (int i = 0; i < 3; ++i)
        logs[i + 1]->onContact = [&, i](const Contact& c, ContactPhase phase) {
            if (phase != P::End || c.other.name != "box" + std::to_string(i)) return;
            ++ends;
            if (i + 2 < 4) t.scene().destroy(*boxes[i + 2]);
        };
    t.scene().destroy(*boxes[0]);
    t.step(1, kStep);
    EXPECT_EQ(ends, 2);  // box1 heard box0 go and removed box2; box3 heard box2 go
    EXPECT_NE(t.scene().findWithTag("box1"), nullptr);
    EXPECT_NE(t.scene().findWithTag("box3"), nullptr);
    EXPECT_EQ(t.scene().findWithTag("box2"), nullptr);
}

// An enemy's hit receiver (a child collider) goes while the hacker touches it: the hacker
// hears the end, so that its enemy-contact guard is cleared.
TEST(PhysicsSafety, DestroyingATouchedChildColliderEndsTheContact) {
    TestGame t;
    Object& enemy = t.scene().create("enemy");
    enemy.setPosition({0, 0.5f, 0});
    enemy.add<BoxCollider>(Vec2{1, 1});
    Object& head = t.scene().create("head", &enemy);
    head.tag = "canavar_kafa";
    head.setLocalPosition({0, 0.75f, 0});
    head.add<BoxCollider>(Vec2{1, 0.5f});
    Object& runner = makeRunner(t.scene(), {0, 3});
    auto& log = runner.add<ContactLog>();
    t.ready();
    ASSERT_TRUE(t.stepUntil([&] { return log.count(P::Begin, "canavar_kafa") > 0; }, 100, kStep));
    t.scene().destroy(head);
    t.step(1, kStep);
    EXPECT_EQ(log.count(P::End, "canavar_kafa"), 1);
}

TEST(PhysicsSafety, LoadingAnotherSceneWhileThingsTouch) {
    Landing l;
    l.t.step(60, kStep);
    l.runnerLog->onContact = [&](const Contact&, ContactPhase) { l.t.game.loadScene(2); };
    l.t.step(2, kStep);
    EXPECT_EQ(l.t.game.sceneIndex(), 2);
    EXPECT_EQ(l.t.scene().objectCount(), 0u);
}

TEST(PhysicsSafety, DeactivatingInsideAHandlerEndsTheContactAfterTheNextStep) {
    Landing l;
    l.runnerLog->onContact = [&](const Contact&, ContactPhase phase) {
        if (phase == P::Begin) l.ground->setActive(false);
    };
    l.t.step(100, kStep);
    EXPECT_EQ(l.runnerLog->count(P::End, "yer"), 1);
    EXPECT_EQ(l.groundLog->count(P::End), 0);  // an inactive object hears nothing
    EXPECT_LT(l.runner->position().y, -1);
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

// A position that is not a number would make the simulation abort: the body stays put instead.
TEST(PhysicsSafety, PositionsThatAreNotNumbersAreNotPassedOn) {
    Landing l;
    l.t.step(30, kStep);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    l.runner->setPosition({nan, 1, 0});
    l.ground->setPosition({0, nan, 0});
    l.runner->get<Body>()->setVelocity({nan, 0});
    l.t.step(5, kStep);
    l.runner->setPosition({0, 1.05f, 0});
    l.t.step(30, kStep);
    EXPECT_NEAR(l.runner->position().y, 1.0f, 0.01f);
}

}  // namespace
}  // namespace sr::test
