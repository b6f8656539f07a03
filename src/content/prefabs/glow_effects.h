#pragma once
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

class GoalDevice;

// A glow that breathes: its picture's alpha swings between `low` and `high` once a `period`.
// Drawn only; it stands still while the game is paused.
class GlowPulse : public Behaviour {
public:
    float low = 0.5f, high = 1, period = 1;

    void frame() override;

private:
    float clock_ = 0;
};

// The goal device's halo and sparkles while it stands, and its flash and burst of sparks as
// it goes. It follows the device and changes nothing of it.
class DeviceGlow : public Behaviour {
public:
    static constexpr float kFlashSeconds = 0.5f;
    static constexpr float kFlashGrowth = 2;  // the flash ends this much larger than it starts
    static constexpr int kBurstSparks = 40;

    Ref<GoalDevice> device;
    Ref<SpriteDrawer> halo, flash;
    Ref<ParticleSystem> sparkles, burst;

    void frame() override;

    bool flashed() const { return flashTime_ >= 0; }

private:
    float flashTime_ = -1;  // seconds since the flash started; below 0 before it
};

}  // namespace sr
