#include "ending/firework_rocket.h"

#include "core/shown.h"
#include "core/sound_switch.h"
#include "platform/game.h"

namespace sr {

void FireworkRocket::setup() {
    ses = object().get<AudioSource>();
    gorunum = object().get<SpriteDrawer>();
    if (!ses) return;
    muteWhenSoundOff(*ses, game().prefs());
    ses->play();
}

// The last frame is hidden in the step that shows it; the rocket goes on rising, unseen,
// until it is removed.
void FireworkRocket::frame() {
    Object& o = object();
    Vec3 p = o.position();
    p.y += kRisePerFrame;
    o.setPosition(p);
    o.setLocalScale({kScale, kScale, kScale});
    if (!animoynat || !gorunum) return;
    if (!anim.advanceOnce(*gorunum, game().time().delta(), kPeriod)) return;
    framesOver();
    animoynat = false;
    gorunum->visible = false;
    scene().destroy(o, kRemoveAfter);
}

void deneme_havaifisek::framesOver() { setShown(fisek, true); }

}  // namespace sr
