/*
 * Plays one scripted scene twice from scratch and compares a hash of the object positions taken
 * after each step. The script drives a runner that spawns shocks, a walker turns at markers, and
 * shocks remove themselves on contact, so objects keep appearing and vanishing during the run. All
 * input depends on step counts and simulation state, so the two hashes can differ only if the
 * simulation itself does.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "physics_fixtures.h"

namespace sr::test {
namespace {

using P = ContactPhase;

// Runs, turns, jumps and fires shocks on a fixed script.
class Script : public Behaviour {
public:
    Template shock;
    int step = 0;
    void fixedStep() override {
        Body& b = *object().get<Body>();
        ++step;
        // Integer division flips the direction every 150 steps: 1 to 149 run right, 150 to 299
        // left.
        const float dir = (step / 150) % 2 == 0 ? 1.0f : -1.0f;
        b.setVelocity({dir * 7.5f, b.velocity().y});
        // A vertical speed of exactly 0 serves as the sign of standing. On mass 5, a force of 3000
        // for one 0.02 step adds a speed of 12.
        if (step % 70 == 0 && b.velocity().y == 0) b.addForce({0, 3000});
        if (step % 45 == 0) {
            const Vec3 p = object().position();
            Object& s = scene().spawn(shock, {p.x + 1.8f * dir, p.y - 0.875f, 0});
            s.get<Body>()->setVelocity({13 * dir, 4});
        }
    }
};

class SelfRemoving : public Behaviour {
public:
    void contactBegin(const Contact& c) override {
        // The exception lets a shock touch the runner that fired it and live on.
        if (c.other.tag != "hacker") scene().destroy(object());
    }
};

class Walker : public Behaviour {
public:
    float dir = 1;
    void fixedStep() override {
        const Vec3 p = object().position();
        object().setPosition({p.x + 0.02f * dir * 3, p.y, p.z});
    }
    void contactBegin(const Contact& c) override {
        if (c.other.tag == "don") dir = -dir;
    }
};

std::uint64_t runScene(int steps) {
    TestGame t;
    Scene& s = t.scene();
    for (int i = -30; i < 30; ++i) makeBox(s, "tile", "yer", {static_cast<float>(i) + 0.5f, -0.5f}, {1, 1});
    makeBox(s, "wall", "yer", {-30, 5}, {1, 10});
    makeBox(s, "wall", "yer", {30, 5}, {1, 10});
    for (float x : {-8.0f, 8.0f}) makeBox(s, "don", "don", {x, 1}, {0.5f, 2}).get<BoxCollider>()->setTrigger(true);
    Object& enemy = s.create("enemy");
    enemy.setPosition({0, 0.5f, 0});
    enemy.add<Body>(BodyType::Kinematic);
    enemy.add<BoxCollider>(Vec2{1, 1});
    enemy.add<Walker>();

    Object& hacker = makeRunner(s, {-5, 1.5f});
    auto& script = hacker.add<Script>();
    script.shock.build = [](Scene& sc) -> Object& {
        Object& o = sc.create("shock");
        o.tag = "atilan";
        o.add<Body>().setMass(0.2f);
        o.add<BoxCollider>(Vec2{0.4f, 0.4f});
        o.add<SelfRemoving>();
        return o;
    };
    t.ready();

    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float f) {
        std::uint32_t bits;
        // Hashing the bits rather than the value makes even a difference in the last digit count.
        // The order of the objects matters too, since each value is multiplied into the hash.
        std::memcpy(&bits, &f, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    for (int i = 0; i < steps; ++i) {
        t.step(1, kStep);
        for (const auto& o : s.objects()) {
            const Vec3 p = o->position();
            mix(p.x);
            mix(p.y);
        }
    }
    return hash;
}

TEST(PhysicsDeterminism, SameScriptedSceneGivesBitIdenticalPositions) {
    const std::uint64_t first = runScene(3000);
    const std::uint64_t second = runScene(3000);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace sr::test
