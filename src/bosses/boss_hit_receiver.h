#pragma once
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/ref.h"

namespace sr {

class BossCombat;
class goblinBoss;
class hacker_script;
class soldierBoss;

// The collider the hacker must not touch and where the shock hurts the boss. A touch makes
// the boss attack and kills the hacker 0.2 s later, unless the boss is beaten by then; a
// shock costs the boss health and plays its hurt frames once. The boss switches the collider
// off while it blinks and once it is dead.
class BossHitReceiver : public Behaviour {
public:
    static constexpr float kKillDelay = 0.2f;
    static constexpr float kShakeLength = 0.47f;
    static constexpr float kShakePower = 0.235f;

    Ref<hacker_script> hacker;
    float damageGoblin = 0, damageKnight = 0;  // their sum is lost per shock hit
    Ref<AnimationController> effect;           // its trigger "hurt" shows the shock effect
    Ref<AudioSource> shockSound;

    void contactBegin(const Contact& c) override;
    void hackerOldur();

protected:
    BossHitReceiver();
    virtual BossCombat* hedef() const = 0;
};

// The receiver of a goblinBoss: the goblin's and the knight's.
class dummyBoss final : public BossHitReceiver {
public:
    Ref<goblinBoss> boss;

protected:
    BossCombat* hedef() const override;
};

class soldierDummy final : public BossHitReceiver {
public:
    Ref<soldierBoss> boss;

protected:
    BossCombat* hedef() const override;
};

}  // namespace sr
