#pragma once
#include "enemies/walking_enemy.h"

namespace sr {

// The robot: walks right first, and at each turn marker stops to play its attack frames
// before it turns. Its death plays once, drops it a little and draws it behind the rest.
class robo_script final : public WalkingEnemy {
public:
    static constexpr float kAttackPeriod = 0.095f;
    static constexpr float kPauseLength = 0.9f;
    static constexpr float kDeathPeriod = 0.08f;
    static constexpr float kDeathDrop = 0.2f;

    robo_script() : WalkingEnemy(walkers::robo) {}

    FrameAnimation yurumeanimlist;
    FrameAnimation saldirianimlist;
    FrameAnimation olmeanimlist;
    AudioClip olumsesi;
    bool yuruk = true;  // false while it pauses at a turn marker
    Ref<AudioSource>& saldirisesi = ses;
    bool& once = killUncounted;

    float pauseTime() const { return saldirisuresi; }

    void playHitSound() override;

private:
    bool ownStep(float dt) override;
    FrameAnimation* walkLoop() override { return &yurumeanimlist; }
    void atTurnMarker() override;
    void ol(float dt) override;

    float saldirisuresi = 0;
    bool oluk = true;   // the death frames are still running
    bool layer = true;  // the drawing order has not been lowered yet
    int bikere = 0;     // death frames shown so far
};

}  // namespace sr
