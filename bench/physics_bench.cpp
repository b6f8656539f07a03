// The cost of one fixed step of a level-sized world: the simulation step (our sync plus Box2D)
// and our contact dispatch, measured apart.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "harness/test_game.h"
#include "platform/physics.h"
#include "platform/scene_passes.h"

namespace sr {
namespace {

// Turns at markers; walks by velocity or, like the enemies, by setting its position.
class Walker : public Behaviour {
public:
    // Read by setup() as well as at each fixed step, so it has to be set before setups run;
    // buildLevel does so right after add.
    bool byPosition = false;
    float dir = 1;
    void setup() override {
        if (!byPosition) object().get<Body>()->setVelocity({3 * dir, 0});
    }
    void fixedStep() override {
        if (!byPosition) return;
        const Vec3 p = object().position();
        // 3 units/s over 0.02 s is 0.06 a step, the pace the velocity walkers keep in steps of
        // 0.02 s.
        object().setPosition({p.x + 0.02f * 3 * dir, p.y, p.z});
    }
    void contactBegin(const Contact& c) override {
        // Only markers turn a walker. It starts 3.75 from the nearest ones and, with half-widths
        // of 0.5 and 0.25, meets the first after 3 units, about 50 steps.
        if (c.other.tag != "don") return;
        dir = -dir;
        if (!byPosition) object().get<Body>()->setVelocity({3 * dir, 0});
    }
};

class Hopper : public Behaviour {
public:
    int steps = 0;
    void fixedStep() override {
        Body& b = *object().get<Body>();
        // Right for 100 steps, then left for 100: 7.5 * 0.02 * 100 is 15 units each way if nothing
        // blocks it. The vertical velocity is passed back unchanged so that falls and hops carry
        // on.
        b.setVelocity({(steps++ / 100) % 2 ? -7.5f : 7.5f, b.velocity().y});
        // Tried at every 60th step and given only at zero vertical velocity; a hopper still rising
        // or falling waits for the next multiple of 60.
        if (steps % 60 == 0 && b.velocity().y == 0) b.addForce({0, 3000});
    }
};

// Adds no Body. Walker compares the tag, not the name given to create.
Object& box(Scene& s, const std::string& tag, Vec2 at, Vec2 size, bool trigger = false) {
    Object& o = s.create(tag);
    o.tag = tag;
    o.setPosition({at.x, at.y, 0});
    o.add<BoxCollider>(size).setTrigger(trigger);
    return o;
}

// About 300 static ground pieces, 100 coins, 40 markers, 30 walking enemies, 10 hopping bodies.
void buildLevel(Scene& s, bool walkByPosition) {
    for (int i = 0; i < 300; ++i) box(s, "yer", {static_cast<float>(i) + 0.5f, -0.5f}, {1, 1});
    for (int i = 0; i < 100; ++i) box(s, "altin", {3.0f * static_cast<float>(i), 2}, {0.5f, 0.5f}, true);
    for (int i = 0; i <= 40; ++i) box(s, "don", {7.5f * static_cast<float>(i), 1}, {0.5f, 2}, true);
    for (int i = 0; i < 30; ++i) {
        Object& e = s.create("enemy");
        // Enemy i starts midway between markers i and i + 1: enemy 0 at 3.75, between 0 and 7.5.
        e.setPosition({7.5f * static_cast<float>(i) + 3.75f, 0.55f, 0});
        e.add<Body>(BodyType::Kinematic);
        e.add<BoxCollider>(Vec2{1, 1});
        Object& head = s.create("head", &e);
        head.tag = "canavar_kafa";
        head.setLocalPosition({0, 0.7f, 0});
        head.add<BoxCollider>(Vec2{0.8f, 0.4f});
        e.add<Walker>().byPosition = walkByPosition;
    }
    for (int i = 0; i < 10; ++i) {
        Object& h = s.create("hopper");
        h.tag = "hacker";
        h.setPosition({30.0f * static_cast<float>(i) + 5, 1.2f, 0});
        h.add<Body>().setMass(5);
        h.add<CapsuleCollider>(Vec2{1, 2});
        h.add<Hopper>();
    }
}

using Clock = std::chrono::steady_clock;

// The loop calls no fixedStep hooks itself, so the walkers have to move by the velocity that
// runSetups gave them.
void BM_SimulationStep(benchmark::State& state) {
    test::TestGame t;
    buildLevel(t.scene(), false);
    t.ready();
    ScenePasses(t.scene()).runSetups();
    for (auto _ : state) {
        const auto start = Clock::now();
        t.scene().physics().step(0.02f);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Not timed, but needed: contactBegin turns the walkers here, and without it they would
        // walk on past their markers.
        t.scene().physics().dispatchContacts();
        ScenePasses(t.scene()).flush();
    }
}
BENCHMARK(BM_SimulationStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ContactDispatch(benchmark::State& state) {
    test::TestGame t;
    buildLevel(t.scene(), false);
    t.ready();
    ScenePasses(t.scene()).runSetups();
    for (auto _ : state) {
        t.scene().physics().step(0.02f);
        const auto start = Clock::now();
        t.scene().physics().dispatchContacts();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ScenePasses(t.scene()).flush();
    }
}
BENCHMARK(BM_ContactDispatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole fixed step with enemies that walk by setting their position.
void BM_WholeFixedStep(benchmark::State& state) {
    test::TestGame t;
    buildLevel(t.scene(), true);
    t.ready();
    for (auto _ : state) ScenePasses(t.scene()).runFixedStep();
}
BENCHMARK(BM_WholeFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sr
