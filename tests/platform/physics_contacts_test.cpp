/*
 * Checks which begin, persist and end contacts the physics reports, to which object, and with
 * which tag and collider. The tests build a small scene from the shared fixtures, attach a
 * ContactLog where contacts should be heard, advance the game in fixed steps and then count the
 * recorded entries. Positions are chosen so that the moment and order of touching are known, which
 * is why box sizes, start heights and step counts depend on each other. Some tests act between
 * steps or inside a contact handler, to change parents, activity or direction, or to destroy an
 * object while contacts are being delivered.
 */
#include <gtest/gtest.h>

#include "physics_fixtures.h"

namespace sr::test {
namespace {

using P = ContactPhase;

TEST(PhysicsContacts, LandingBeginsOnceWithTheGroundTagAndPersistsEveryStep) {
    TestGame t;
    makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {20, 1});
    Object& runner = makeRunner(t.scene(), {0, 3});
    auto& log = runner.add<ContactLog>();
    t.ready();

    ASSERT_TRUE(t.stepUntil([&] { return log.count(P::Begin) > 0; }, 200, kStep));
    // The run stops at the first begin, and the same step must already have added a persist, so
    // exactly two entries exist.
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].phase, P::Begin);
    EXPECT_EQ(log.entries[1].phase, P::Persist);
    EXPECT_EQ(log.entries[0].otherTag, "yer");
    EXPECT_FALSE(log.entries[0].trigger);
    EXPECT_EQ(log.entries[0].own, runner.get<CapsuleCollider>());

    const int landed = log.steps;
    t.step(50, kStep);
    EXPECT_EQ(log.count(P::Begin), 1);
    EXPECT_EQ(log.count(P::End), 0);
    // With 50 more steps this expects 51 persists.
    EXPECT_EQ(log.count(P::Persist), log.steps - landed + 1);  // the landing step persists too
    // The total alone would also fit one step with two persists and another with none, so each
    // step number is checked by itself.
    for (int s = landed; s <= log.steps; ++s) {
        int n = 0;
        for (const auto& e : log.entries)
            if (e.phase == P::Persist && e.step == s) ++n;
        EXPECT_EQ(n, 1) << "step " << s;
    }
}

TEST(PhysicsContacts, GroundHearsTheLandingTooWithTheOtherTag) {
    TestGame t;
    Object& ground = makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {20, 1});
    // The ground has a collider but no body, and must still hear the contact.
    auto& groundLog = ground.add<ContactLog>();
    makeRunner(t.scene(), {0, 3});
    t.ready();
    t.step(100, kStep);
    EXPECT_EQ(groundLog.count(P::Begin, "hacker"), 1);
}

TEST(PhysicsContacts, TriggerBeginsAndEndsWhenABodyFallsThrough) {
    TestGame t;
    Object& marker = makeBox(t.scene(), "marker", "deneme", {0, 2}, {4, 0.5f});
    marker.get<BoxCollider>()->setTrigger(true);
    auto& markerLog = marker.add<ContactLog>();
    Object& runner = makeRunner(t.scene(), {0, 6});
    auto& log = runner.add<ContactLog>();
    t.ready();
    // The scene has no ground, so the runner falls through the marker and keeps going. Its lowest
    // point starts at 5 and the marker's top is at 2.25, so 150 steps, or 3 seconds, are more than
    // enough.
    t.step(150, kStep);

    EXPECT_EQ(log.count(P::Begin, "deneme"), 1);
    EXPECT_EQ(log.count(P::End, "deneme"), 1);
    EXPECT_GT(log.count(P::Persist, "deneme"), 0);
    for (const auto& e : log.entries) EXPECT_TRUE(e.trigger);
    EXPECT_EQ(markerLog.count(P::Begin, "hacker"), 1);
    EXPECT_EQ(markerLog.count(P::End, "hacker"), 1);
    EXPECT_LT(runner.position().y, 0);
}

// Ground made of a concave outline is one closed loop of edges: sliding along several edges
// is still one contact with one collider.
TEST(PhysicsContacts, SlidingAlongAnOutlineOfManyEdgesIsOneContact) {
    TestGame t;
    Object& ground = t.scene().create("ground");
    ground.tag = "yer";
    std::vector<Vec2> outline;
    // Eleven points two units apart, from x -10 to 10, make ten edges in one straight line along
    // the top.
    for (int i = 0; i <= 10; ++i) outline.push_back({-10.0f + 2.0f * static_cast<float>(i), 0});
    outline.push_back({10, -2});
    outline.push_back({0, -1});  // concave bottom
    outline.push_back({-10, -2});
    ground.add<PolygonCollider>(outline);
    Object& runner = makeRunner(t.scene(), {-8, 1.2f});
    auto& log = runner.add<ContactLog>();
    t.ready();
    t.step(20, kStep);
    for (int i = 0; i < 120; ++i) {
        // Only the sideways speed is set again; the vertical speed is left to gravity and the
        // ground. At 7.5 for 120 steps of 0.02 the runner covers 18 units, from x -8 to about 10,
        // and so crosses the joints between the edges.
        runner.get<Body>()->setVelocity({7.5f, runner.get<Body>()->velocity().y});
        t.step(1, kStep);
    }
    EXPECT_GT(runner.position().x, 5);
    EXPECT_EQ(log.count(P::Begin, "yer"), 1);
    EXPECT_EQ(log.count(P::End, "yer"), 0);
}

// An enemy root with a body hears the contacts of its head and body parts, and is told the
// part of the other object that touched, so tags on child objects count.
TEST(PhysicsContacts, ContactsOfChildCollidersReachTheBodyObjectWithTheChildsTag) {
    TestGame t;
    makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {30, 1});
    Object& enemy = t.scene().create("enemy");
    enemy.setPosition({0, 1, 0});
    enemy.add<Body>(BodyType::Kinematic);
    auto& enemyLog = enemy.add<ContactLog>();
    Object& head = t.scene().create("head", &enemy);
    head.tag = "canavar_kafa";
    // In world terms the head covers y 1.5 to 2 and the torso 0.5 to 1.5, so a runner falling from
    // above meets the head first.
    head.setLocalPosition({0, 0.75f, 0});
    head.add<BoxCollider>(Vec2{1, 0.5f});
    auto& headLog = head.add<ContactLog>();
    Object& torso = t.scene().create("torso", &enemy);
    torso.tag = "canavar_govde";
    torso.add<BoxCollider>(Vec2{1, 1});

    Object& runner = makeRunner(t.scene(), {0, 4});
    auto& runnerLog = runner.add<ContactLog>();
    t.ready();
    t.step(80, kStep);

    EXPECT_EQ(runnerLog.count(P::Begin, "canavar_kafa"), 1);
    EXPECT_EQ(headLog.count(P::Begin, "hacker"), 1);
    EXPECT_EQ(enemyLog.count(P::Begin, "hacker"), 1);
    ASSERT_FALSE(enemyLog.entries.empty());
    // The log sits on the root, which has no collider of its own, so the contact must name the
    // head's collider as the part that was touched.
    EXPECT_EQ(enemyLog.entries[0].own, head.get<BoxCollider>());
}

// A collider hung under another body belongs to that body from the next step: its touches
// reach the new body's object, not the old one's.
TEST(PhysicsContacts, AChildColliderHungUnderAnotherBodyTouchesAsPartOfIt) {
    TestGame t;
    auto carrier = [&](const char* name, float x) -> Object& {
        Object& o = t.scene().create(name);
        o.setPosition({x, 1, 0});
        o.add<Body>(BodyType::Kinematic);
        return o;
    };
    Object& left = carrier("left", -5);
    Object& right = carrier("right", 5);
    auto& leftLog = left.add<ContactLog>();
    auto& rightLog = right.add<ContactLog>();
    Object& plate = t.scene().create("plate", &left);
    plate.add<BoxCollider>(Vec2{2, 1});
    makeRunner(t.scene(), {5, 8});  // lands on the right in about 60 steps
    t.ready();
    // These steps put the plate into the simulation as part of the left body, so that the next
    // line moves an existing collider instead of setting up a new one.
    t.step(5, kStep);

    // The plate has to end up around x 5, at its local place under the new parent. If it stayed at
    // x -5, the falling runner would miss it and neither log would hear anything.
    plate.setParent(&right, false);
    t.step(100, kStep);
    EXPECT_EQ(rightLog.count(P::Begin, "hacker"), 1);
    EXPECT_EQ(leftLog.count(P::Begin, "hacker"), 0);
}

// Walking enemies, bosses and movers move by setting their position. With a kinematic body,
// or with no body at all, they still meet static trigger markers and a resting hacker.
class MovedByPosition : public ::testing::TestWithParam<bool> {};

TEST_P(MovedByPosition, MeetsAStaticMarkerAndARestingBody) {
    const bool withBody = GetParam();
    TestGame t;
    makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {40, 1});
    Object& marker = makeBox(t.scene(), "don", "don", {4, 1}, {0.5f, 2});
    marker.get<BoxCollider>()->setTrigger(true);
    Object& enemy = t.scene().create("enemy");
    // The box is 1 high, so at y 0.55 its underside hangs 0.05 above the ground.
    enemy.setPosition({0, 0.55f, 0});
    if (withBody) enemy.add<Body>(BodyType::Kinematic);
    enemy.add<BoxCollider>(Vec2{1, 1});
    auto& log = enemy.add<ContactLog>();
    Object& runner = makeRunner(t.scene(), {-6, 1.05f});
    auto& runnerLog = runner.add<ContactLog>();
    t.ready();
    t.step(100, kStep);  // the runner has long been resting

    float dir = 1;
    log.onContact = [&](const Contact& c, ContactPhase phase) {
        // The handler turns the enemy round at the marker, so the rest of the test depends on this
        // contact being heard.
        if (phase == P::Begin && c.other.tag == "don") dir = -dir;
    };
    for (int i = 0; i < 400; ++i) {
        const Vec3 p = enemy.position();
        // Each step moves the enemy 0.06. Its front edge starts at 0.5 and the marker's near side
        // is at 3.75, so they meet after about 55 steps, which leaves plenty of the 400 for the
        // way back to the runner at x -6.
        enemy.setPosition({p.x + kStep * dir * 3, p.y, p.z});
        t.step(1, kStep);
    }
    EXPECT_EQ(log.count(P::Begin, "don"), 1);
    EXPECT_EQ(log.count(P::Begin, "hacker"), 1);
    // The enemy has no tag set here, so its contact is found by subtraction: of the runner's
    // begins, exactly one is not with the ground.
    EXPECT_EQ(runnerLog.count(P::Begin) - runnerLog.count(P::Begin, "yer"), 1);
    // Without the turn the enemy would have walked 24 units to the right.
    EXPECT_LT(enemy.position().x, -4);
}

// Bool runs the test twice, with false for no body and true for a kinematic one.
INSTANTIATE_TEST_SUITE_P(KinematicOrNoBody, MovedByPosition, ::testing::Bool());

TEST(PhysicsContacts, StaticCollidersNeverTouchEachOther) {
    TestGame t;
    Object& ground = makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {20, 1});
    auto& groundLog = ground.add<ContactLog>();
    // This box covers y -1 to 1 and the ground's top is at 0, so the two overlap from the start.
    // Neither has a body, and that alone must keep both logs empty.
    Object& trigger = makeBox(t.scene(), "polCol", "Untagged", {0, 0}, {2, 2});
    trigger.get<BoxCollider>()->setTrigger(true);
    auto& triggerLog = trigger.add<ContactLog>();
    t.ready();
    t.step(20, kStep);
    EXPECT_TRUE(groundLog.entries.empty());
    EXPECT_TRUE(triggerLog.entries.empty());
}

// A shock that destroys itself on its first contact, flying into an enemy's collider and the
// hit receiver in front of it at the same moment: both still hear the hit.
TEST(PhysicsContacts, TwoCollidersHitInOneStepBothHearIt) {
    TestGame t;
    Object& enemy = makeBox(t.scene(), "enemy", "Untagged", {5, 0}, {1, 2});
    auto& enemyLog = enemy.add<ContactLog>();
    // Both boxes are 1 wide and share a centre, so their near sides are both at x 4.5 and the
    // shock reaches them in the same step.
    Object& receiver = makeBox(t.scene(), "receiver", "Untagged", {5, 0}, {1, 1});
    auto& receiverLog = receiver.add<ContactLog>();

    Object& shock = t.scene().create("shock");
    shock.tag = "atilan";
    shock.setPosition({0, 0, 0});
    auto& body = shock.add<Body>();
    body.setGravityScale(0);
    shock.add<BoxCollider>(Vec2{0.5f, 0.5f});
    int shockBegins = 0;
    shock.add<ContactLog>().onContact = [&](const Contact&, ContactPhase phase) {
        if (phase != P::Begin) return;
        ++shockBegins;
        // The shock is destroyed while its contacts are being handed out. It hears no second
        // begin, but the other two objects must still get their begin, and an end as well.
        t.scene().destroy(shock);
    };
    body.setVelocity({13, 0});
    t.ready();
    t.step(60, kStep);

    EXPECT_EQ(t.scene().findWithTag("atilan"), nullptr);
    EXPECT_EQ(shockBegins, 1);  // gone after its first contact
    EXPECT_EQ(enemyLog.count(P::Begin, "atilan"), 1);
    EXPECT_EQ(receiverLog.count(P::Begin, "atilan"), 1);
    EXPECT_EQ(enemyLog.count(P::End, "atilan"), 1);
    EXPECT_EQ(receiverLog.count(P::End, "atilan"), 1);
}

TEST(PhysicsContacts, InactiveObjectsTouchNothingUntilActivated) {
    TestGame t;
    makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {20, 1});
    Object& runner = makeRunner(t.scene(), {0, 1.05f});
    auto& log = runner.add<ContactLog>();
    runner.setActive(false);
    t.ready();
    t.step(30, kStep);
    // An inactive object is left out of the simulation, so gravity has not moved it in 30 steps.
    EXPECT_FLOAT_EQ(runner.position().y, 1.05f);
    runner.setActive(true);
    t.step(30, kStep);
    EXPECT_EQ(log.count(P::Begin, "yer"), 1);
    // Switching the runner off drops its contact with the ground, so switching it on again must
    // count as a new begin although it has not moved away.
    runner.setActive(false);
    t.step(2, kStep);
    runner.setActive(true);
    t.step(2, kStep);
    EXPECT_EQ(log.count(P::Begin, "yer"), 2);
}

// A behaviour that asks for it keeps hearing contacts while disabled, once set up; others do not.
class ListeningLog : public ContactLog {
public:
    ListeningLog() { hearContactsWhileDisabled(); }
};

TEST(PhysicsContacts, ADisabledBehaviourHearsContactsOnlyIfItAsked) {
    TestGame t;
    makeBox(t.scene(), "ground", "yer", {0, -0.5f}, {20, 1});
    Object& runner = makeRunner(t.scene(), {0, 3});
    auto& deaf = runner.add<ContactLog>();
    auto& listening = runner.add<ListeningLog>();
    Object& other = makeRunner(t.scene(), {5, 3});
    auto& neverSetUp = other.add<ListeningLog>();
    // Disabled before the first step, this log never gets its set-up, so having asked to listen
    // does not help it.
    neverSetUp.setEnabled(false);
    // This step sets up the two logs on the runner while they are enabled. The runner is still in
    // the air, so no contact has been heard when they are disabled.
    t.step(1, kStep);
    deaf.setEnabled(false);
    listening.setEnabled(false);
    t.step(100, kStep);

    EXPECT_EQ(deaf.count(P::Begin), 0);
    EXPECT_EQ(listening.count(P::Begin, "yer"), 1);
    EXPECT_GT(listening.count(P::Persist, "yer"), 0);
    // The single step counted is the one run before disabling; contacts go on arriving but
    // fixedStep does not.
    EXPECT_EQ(listening.steps, 1) << "its fixed steps stop all the same";
    EXPECT_EQ(neverSetUp.count(P::Begin), 0) << "not before its set-up";
}

}  // namespace
}  // namespace sr::test
