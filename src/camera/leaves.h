#pragma once
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace sr {

// A leaf or snowflake that drifts down, its sideways push changing direction every second
// while gravity pulls it.
class SwayingLeaf : public Behaviour {
public:
    SpriteList gorunumler;

    void frame() override;

protected:
    explicit SwayingLeaf(float swaySpeed) : swaySpeed_(swaySpeed) {}
    // Takes the object's own sprite drawer and body; the subclasses do it at creation.
    void takeOwnParts();
    void show(std::size_t index);

    Ref<SpriteDrawer> gorunum;
    Ref<Body> fizik;

private:
    int yon = 1;
    bool kuvvet = true;
    float digersayac = 0;
    float swaySpeed_;
};

// A falling leaf, dressed by the season of the running level: none in spring, one of four
// leaves in autumn, a small snowflake in winter. Gone on touching ground, or after 4 s.
class yaprak final : public SwayingLeaf {
public:
    static constexpr float kLifetime = 4;
    static constexpr float kSnowScale = 0.7f;
    static constexpr std::size_t kSnowflake = 8;
    static constexpr int kAutumnLeaves = 4;

    yaprak() : SwayingLeaf(1.5f) {}
    void created() override;
    void contactBegin(const Contact& c) override;
};

// A short-lived leaf of any season: one of five leaves, gone after 2 s, never stopped by ground.
class yaprak2 final : public SwayingLeaf {
public:
    static constexpr float kLifetime = 2;
    static constexpr int kLeaves = 5;

    yaprak2() : SwayingLeaf(1.15f) {}
    void created() override;
};

// A leafy tree: drops five leaves on its first frame and then every 2.5 s plus one frame.
class agacyaprak : public Behaviour {
public:
    static constexpr float kInterval = 2.5f;

    Template yaprak;

    void frame() override;

private:
    float yapraksayac = 0;
    bool yaprakat = true;
};

}  // namespace sr
