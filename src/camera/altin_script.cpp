/*
 * Loops the coin's spin and handles its pick-up by the hacker.
 */
#include "camera/altin_script.h"

#include "core/tags.h"
#include "platform/game.h"

namespace sr {

void altin_script::setup() {
    col = object().get<BoxCollider>();
    coin = object().get<AudioSource>();
    gorunum = object().get<SpriteDrawer>();
}

void altin_script::frame() {
    if (gorunum) anim.advance(*gorunum, game().time().delta(), kFramePeriod);
}

void altin_script::contactBegin(const Contact& c) {
    if (!c.trigger || c.other.tag != tags::hacker) return;
    if (coin) coin->play();
    if (gorunum) gorunum->visible = false;
    // The object stays for another second so the ring can finish; with the collider left on, a
    // second entry would ring again.
    if (col) col->setEnabled(false);
    scene().destroy(object(), kRemoveAfter);
}

}  // namespace sr
