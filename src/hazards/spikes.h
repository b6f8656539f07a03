#pragma once
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace sr {

// A spike strip. The hacker's own rules take its point on touching it; the police chaser
// running over it switches its collider off for good, so whoever follows is safe.
class diken_script final : public Behaviour {
public:
    void setup() override;
    void contactBegin(const Contact& c) override;
    bool armed() const { return col && col->enabled(); }

private:
    Ref<PolygonCollider> col;
};

// Drops a spike, upside down, 0.5 below itself every 2 seconds (plus part of a frame).
class zdikenatan final : public Behaviour {
public:
    static constexpr float kInterval = 2;
    static constexpr Vec3 kDropOffset{-0.03f, -0.5f, 0};
    static constexpr Vec3 kSpikeScale{0.7f, -0.7f, 1};

    Template diken;

    void frame() override;

private:
    float sayac = 0;
};

// The launched spike: gone on touching the hacker or the ground.
class zhareketlidiken final : public Behaviour {
public:
    void contactBegin(const Contact& c) override;
};

}  // namespace sr
