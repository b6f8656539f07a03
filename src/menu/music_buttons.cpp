#include "menu/music_buttons.h"

#include "core/saved_keys.h"
#include "platform/game.h"

namespace sr {

MusicButton::MusicButton(float acikSesi) : acikSesi_(acikSesi) { expose("gorunumDegis", [this] { gorunumDegis(); }); }

void MusicButton::setup() {
    caliyor_ = true;
    // Any value but "off" leaves the volume and the picture the scene gave.
    if (game().prefs().get(keys::sarki) == kLevelMusicOff) {
        caliyor_ = false;
        ses->volume = 0;
        durum->image = dur;
    }
}

void MusicButton::gorunumDegis() {
    basildi();
    if (caliyor_) {
        durum->image = dur;
        ses->volume = 0;
        caliyor_ = false;
        game().prefs().set(keys::sarki, kLevelMusicOff);
    } else {
        durum->image = devam;
        ses->volume = acikSesi_;
        caliyor_ = true;
        game().prefs().set(keys::sarki, kLevelMusicOn);
    }
}

}  // namespace sr
