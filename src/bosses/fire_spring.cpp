/*
 * Looks up its picture once at set-up, then advances the frame loop by each frame's time.
 */
#include "bosses/fire_spring.h"

#include "platform/game.h"

namespace sr {

void fireSpring::setup() { gorunum = object().get<Image>(); }

void fireSpring::frame() {
    if (gorunum) anim.advance(*gorunum, game().time().delta(), kPeriod);
}

}  // namespace sr
