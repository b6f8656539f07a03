#include "ending/sonlevelozel.h"

#include "core/saved_keys.h"
#include "core/shown.h"
#include "level/stopwatch.h"
#include "platform/game.h"

namespace sr {

void sonlevelozel::finishGame() { game().prefs().set(keys::bitti, 1); }

// The touch sound ignores the sound switch: it sets its volume after the level-wide muting.
void sonlevelozel::touched() {
    finishGame();
    touchSteps(kTouchVolume);
}

void sonlevelozel::bitir() {
    GoalDevice::bitir();
    finishGame();
}

// From 4.5 s the credits rise over the black backdrop, with the controls other than the music
// button still showing; after 60.5 s they go and the panel comes. The later steps keep
// showing and hiding the same objects within one step, so what is hidden stays hidden.
void sonlevelozel::completionStep(float dt) {
    if (sw3) sw3->setEnabled(false);
    advanceTime(dt);
    if (sonuc <= kCreditsAfter) return;
    removeHackerBody();
    setShown(muzikbut, false);
    if (ses) ses->stop();
    setShown(siyaharkplan, true);
    setShown(bossCanObject, false);
    setShown(about_text, true);
    if (about_text) {
        Vec3 p = about_text->position();
        p.y += abouttexthiz * dt;
        about_text->setPosition(p);
    }
    if (sonuc <= kPanelAfter) return;
    for (const Ref<Object>* o : {&about_text, &siyaharkplan, &solbut, &sagbut, &zipbut, &elektrobut, &durbut, &yildiz1,
                                 &yildiz2, &yildiz3, &stopWatchObject})
        setShown(*o, false);
    setShown(denemeler, true);
}

}  // namespace sr
