#pragma once
#include "enemies/walking_enemy.h"

namespace sr {

// Walks left first. Its receiver's touch by the hacker sets `can` to 5, the attack signal:
// it stops, faces the hacker and plays its attack once, then stands on the last frame until
// its health changes again.
class kupadam final : public WalkingEnemy {
public:
    static constexpr int kAttackSignal = 5;
    static constexpr float kAttackPeriod = 0.018f;
    static constexpr float kDeathPeriod = 0.02f;
    // It faces right only while the hacker stands further right than this.
    static constexpr float kFacingReach = 0.78569f;
    static constexpr float kSize = 0.4f;

    kupadam() : WalkingEnemy(walkers::kupadam) {}

    FrameAnimation yurumeanim;
    FrameAnimation saldirianim;
    FrameAnimation olmeanim;
    Ref<Object> hackerVucud;
    AudioClip saldirises;
    bool& bikere = killUncounted;

    bool attacking() const { return saldiriyorum; }
    // The hacker touched the receiver. The signal is given on the next step, and only if the
    // enemy is still alive then: a stomp or shock in the same step has the last word.
    void signalAttack() { isaretBekliyor = true; }

private:
    bool ownStep(float dt) override;
    FrameAnimation* walkLoop() override { return &yurumeanim; }
    void deathPose(float dt) override;

    bool isaretBekliyor = false;  // the hacker touched the receiver in the last step
    int saldirseskont = 0;        // attack steps taken so far
    bool saldiriyorum = true;     // the attack frames are not finished
    bool olumkontrol = true;      // the death frames are still running
};

}  // namespace sr
