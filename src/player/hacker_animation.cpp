// Which loop the hacker shows, and which way it faces. Runs in fixed steps only.
#include "player/hacker_script.h"

namespace sr {

namespace {
constexpr float kAttackPeriod = 0.06f;
constexpr float kAttackDuration = 0.7f;
constexpr float kIdlePeriod = 0.05f;
constexpr float kWalkPeriod = 0.035f;
constexpr float kAirPeriod = 0.05f;
}  // namespace

void hacker_script::animate(float dt) {
    // Snagged or caught: the current sprite stays. A death does not wait for a snag to end.
    if (yakalandin || (takilma && can > 0)) return;

    // The attack loop plays out whatever happens meanwhile, even death; the facing holds.
    if (saldiriyor) {
        saldirisuresi += dt;
        if (gorunum) saldirianim.advance(*gorunum, dt, kAttackPeriod);
        if (saldirisuresi > kAttackDuration) {
            saldiriyor = false;
            saldirisuresi = 0;
        }
        return;
    }

    if (can <= 0) {
        deathSequence(dt);
        return;
    }
    if (!gorunum) return;

    // Walking off a ledge keeps the ground loops: only a jump shows rising and falling.
    if (ziplamakontrol) {
        if (horizontal == 0) {
            beklemeanim.advance(*gorunum, dt, kIdlePeriod);
        } else {
            yurumeanim.advance(*gorunum, dt, kWalkPeriod);
            faceMoveDirection();
        }
        return;
    }

    const bool yukseliyor = fizik && fizik->velocity().y > 0;
    (yukseliyor ? ziplamaanim : dususanim).advance(*gorunum, dt, kAirPeriod);
    if (horizontal != 0) faceMoveDirection();
}

void hacker_script::faceMoveDirection() {
    if (horizontal > 0) object().setLocalScale({1, 1, 1});
    if (horizontal < 0) object().setLocalScale({-1, 1, 1});
}

}  // namespace sr
