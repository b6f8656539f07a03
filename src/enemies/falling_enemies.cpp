#include "enemies/falling_enemies.h"

namespace sr {

void toprakadam_s::olumPozu(float) {
    if (gorunum) anim.showPose(*gorunum, kDeathPose);
}

void yesilcanavar_script::olumPozu(float dt) {
    if (gorunum) olmeanim.advance(*gorunum, dt, kDeathPeriod);
}

void etyiyen_script::olumPozu(float) {
    if (gorunum) anim.showPose(*gorunum, kDeathPose);
}

}  // namespace sr
