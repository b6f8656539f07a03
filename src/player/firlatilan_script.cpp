#include "player/firlatilan_script.h"

#include "core/saved_keys.h"
#include "core/sound_switch.h"
#include "core/tags.h"
#include "platform/game.h"

namespace sr {

void firlatilan_script::setup() {
    ziplamases = object().get<AudioSource>();
    gorunum = object().get<SpriteDrawer>();
    fizik = object().get<Body>();
    if (ziplamases) muteWhenSoundOff(*ziplamases, game().prefs());
    // Written by the hacker just before it made this shock; never written reads as left.
    const bool sag = game().prefs().get(keys::sokyonu) >= 1;
    if (fizik) fizik->setVelocity({sag ? kLaunchVelocity.x : -kLaunchVelocity.x, kLaunchVelocity.y});
}

void firlatilan_script::frame() { anim(); }

void firlatilan_script::anim() {
    if (gorunum) animkareler.advance(*gorunum, game().time().delta(), kPeriod);
}

// The shock may start inside or beside the hacker; the target still gets this same contact.
void firlatilan_script::contactBegin(const Contact& c) {
    if (c.trigger || c.other.tag == tags::hacker) return;
    scene().destroy(object());
}

}  // namespace sr
