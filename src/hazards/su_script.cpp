/*
 * Plays the water's surface frames every frame, and its splash when the hacker makes a solid,
 * non-trigger contact.
 */
#include "hazards/su_script.h"

#include "core/tags.h"
#include "platform/game.h"

namespace sr {

void su_script::setup() { ses = object().get<AudioSource>(); }

void su_script::frame() {
    if (surface) animkareleri.advance(*surface, game().time().delta(), kPeriod);
}

void su_script::contactBegin(const Contact& c) {
    if (!c.trigger && c.other.tag == tags::hacker && ses) ses->play();
}

}  // namespace sr
