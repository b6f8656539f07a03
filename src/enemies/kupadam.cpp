/*
 * Adds the attack to the shared walk: ownStep returns true while can holds the signal, even after
 * the attack frames end, and false otherwise.
 */
#include "enemies/kupadam.h"

namespace sr {

bool kupadam::ownStep(float dt) {
    if (isaretBekliyor) {
        isaretBekliyor = false;
        can = kAttackSignal;
    }
    if (can != kAttackSignal) return false;
    if (!saldiriyorum) return true;
    if (hackerVucud) {
        // With the enemy at x = 0, a hacker at 0.5 still makes it face left; one at 0.8 turns it
        // right.
        const bool right = hackerVucud->position().x - kFacingReach > object().position().x;
        object().setLocalScale({right ? kSize : -kSize, kSize, kSize});
    }
    // The attack sound plays on the first attack step of its life only.
    if (++saldirseskont == 1 && ses) {
        ses->clip = saldirises;
        ses->play();
    }
    if (gorunum && saldirianim.advanceOnce(*gorunum, dt, kAttackPeriod)) saldiriyorum = false;
    return true;
}

void kupadam::deathPose(float dt) {
    if (olumkontrol && gorunum && olmeanim.advanceOnce(*gorunum, dt, kDeathPeriod)) olumkontrol = false;
}

}  // namespace sr
