#include "camera/backdrop.h"

#include "core/saved_keys.h"
#include "platform/game.h"

namespace sr {

// With the sound switch off the whole level starts silent, except the level music when the
// music switch is on. With it on, the scene's volumes stand.
void Backdrop::setup() {
    const PrefsStore& prefs = game().prefs();
    if (prefs.get(keys::ses) != 0) return;
    for (AudioSource* source : scene().activeAudioSources()) {
        sesler.emplace_back(source);
        source->volume = 0;
    }
    if (prefs.get(keys::sarki) != kLevelMusicOff && muzik) muzik->volume = kMusicVolume;
}

void Backdrop::frame() {
    if (!arkaplan1 || !arkaplan2) return;
    if (arkaplan1->position().x > arkaplan2->position().x) {
        ondeki = arkaplan1;
        arkadaki = arkaplan2;
    } else {
        ondeki = arkaplan2;
        arkadaki = arkaplan1;
    }
    // The rear tile jumps over the front one as the camera goes on, and the front one back
    // over the rear as the camera walks back; at most one move a frame, so a step of more than
    // twice the reach cannot send a tile back and forth.
    const float behind = object().position().x - arkadaki->position().x;
    if (behind > kReach)
        arkadaki->setPosition(arkadaki->position() + Vec3{step_, 0, 0});
    else if (behind < -kReach)
        ondeki->setPosition(ondeki->position() - Vec3{step_, 0, 0});
}

}  // namespace sr
