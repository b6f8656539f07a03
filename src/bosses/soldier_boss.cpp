#include "bosses/soldier_boss.h"

#include "core/saved_keys.h"
#include "platform/game.h"

namespace sr {

void soldierBoss::frame() {
    fightStep(game().time().delta());
    ates();
}

void soldierBoss::ates() {
    if (damageToplam <= kShotDamage) return;
    ateset = true;
    damageToplam = 0;
}

// The bullet reads "bb" at its own set-up, so the key is written before it is made.
bool soldierBoss::extraSequence(float dt) {
    if (!ateset) return false;
    if (biKereAtesEt) {
        const bool right = target && target->position().x > object().position().x;
        game().prefs().set(keys::bb, right ? 1 : 0);
        if (sesCalar) sesCalar->play();
        if (mermi && atesEdilmeYeri) scene().spawn(mermi, atesEdilmeYeri->position(), 0);
        biKereAtesEt = false;
    }
    if (gorunum && atesanim.advanceOnce(*gorunum, dt, kPeriod)) {
        ateset = false;
        biKereAtesEt = true;
    }
    return true;
}

}  // namespace sr
