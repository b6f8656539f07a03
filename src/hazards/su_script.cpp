#include "hazards/su_script.h"

#include "core/tags.h"
#include "platform/game.h"

namespace sr {

void su_script::setup() {
    ses = object().get<AudioSource>();
    gorunum = object().get<SpriteDrawer>();
}

void su_script::frame() {
    if (gorunum) animkareleri.advance(*gorunum, game().time().delta(), kPeriod);
}

void su_script::contactBegin(const Contact& c) {
    if (!c.trigger && c.other.tag == tags::hacker && ses) ses->play();
}

}  // namespace sr
