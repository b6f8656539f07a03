/*
 * Advances the idle frames on the sprite drawer found at set-up, if there is one.
 */
#include "player/hacker_idle.h"

#include "platform/game.h"
#include "platform/object.h"

namespace sr {

void hackerIdle::setup() { gorunum = object().get<SpriteDrawer>(); }

void hackerIdle::frame() {
    if (gorunum) beklemeanim.advance(*gorunum, game().time().delta(), kPeriod);
}

}  // namespace sr
