/*
 * Draws three enemies' deaths: two hold one sprite of their walk list, yesilcanavar_script loops
 * separate death frames.
 */
#include "enemies/falling_enemies.h"

namespace sr {

void toprakadam_s::deathPose(float) {
    if (gorunum) anim.showPose(*gorunum, kDeathPose);
}

void yesilcanavar_script::deathPose(float dt) {
    if (gorunum) olmeanim.advance(*gorunum, dt, kDeathPeriod);
}

void etyiyen_script::deathPose(float) {
    if (gorunum) anim.showPose(*gorunum, kDeathPose);
}

}  // namespace sr
