#pragma once
#include "core/tags.h"
#include "enemies/falling_enemies.h"
#include "enemies/kupadam.h"
#include "enemies/robo_script.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

class hacker_script;

// The child of a walking enemy that passes the hacker's shock on to it: its own solid
// collider takes the hit, the enemy pays the point and the kill is counted once per enemy,
// whichever collider the shock met first. The enemy removes it when it starts dying.
class EnemyReceiver : public Behaviour {
public:
    Ref<hacker_script> hacker;
    Ref<AudioSource> shockSound;

    // The enemy's shock effect is its own child 1, the same one the enemy finds.
    void setup() override {
        if (Object* enemy = object().parent()) effect = enemy->child(1);
    }

protected:
    void passOn(const Contact& c, WalkingEnemy* enemy) {
        if (c.trigger || c.other.tag != tags::atilan || !enemy) return;
        enemy->shocked(shockSound.get(), effect.get(), hacker.get());
    }

    Ref<Object> effect;
};

template <class Enemy>
class ReceiverOf : public EnemyReceiver {
public:
    Ref<Enemy> script;

    void contactBegin(const Contact& c) override { passOn(c, script.get()); }
};

class canodummy final : public ReceiverOf<yesilcanavar_script> {};
class robodummy final : public ReceiverOf<robo_script> {};
class dummy_toprak final : public ReceiverOf<toprakadam_s> {};
// The only place where a kill of uzayli_s is counted.
class dummy_uzayli final : public ReceiverOf<uzayli_s> {};
class dummy_etyiyen final : public ReceiverOf<etyiyen_script> {};

// Also gives kupadam its attack signal when the hacker touches it.
class kupadamdummy final : public ReceiverOf<kupadam> {
public:
    void contactBegin(const Contact& c) override {
        passOn(c, script.get());
        if (c.trigger || c.other.tag != tags::hacker) return;
        if (kupadam* enemy = script.get()) enemy->signalAttack();
    }
};

}  // namespace sr
