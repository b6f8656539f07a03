#pragma once
#include "bosses/boss_combat.h"

namespace sr {

// The soldier of autumn: the goblin's fight run each frame, with shooting. It fires one
// bullet as soon as it is enabled and another each time the damage it has taken passes 3
// (a shock hit counts 0.5, a blink 1). The bullet's direction goes through the saved "bb".
class soldierBoss final : public BossCombat {
public:
    static constexpr float kShotDamage = 3;
    static constexpr float kShockHitDamage = 0.5f;
    static constexpr float kBlinkDamage = 1;

    FrameAnimation atesanim;     // shooting frames, one pass per shot
    Template mermi;              // the bullet
    Ref<Object> atesEdilmeYeri;  // the muzzle

    void frame() override;

    bool shooting() const { return ateset; }
    float damageTaken() const { return damageToplam; }

protected:
    bool holdsChase() const override { return ateset; }
    bool extraSequence(float dt) override;
    void shockHitOver() override { damageToplam += kShockHitDamage; }
    void hurtOver() override { damageToplam += kBlinkDamage; }
    bool savesEveryStep() const override { return false; }
    bool logsTouch() const override { return false; }

private:
    void ates();

    bool ateset = true;
    bool biKereAtesEt = true;
    float damageToplam = 0;
};

}  // namespace sr
