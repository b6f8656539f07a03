#include "menu/music_buttons.h"

#include "core/saved_keys.h"
#include "platform/game.h"

namespace sr {

MusicButton::MusicButton(float acikSesi) : acikSesi_(acikSesi) {
    expose("gorunumDegis", [this] { gorunumDegis(); });
}

void MusicButton::setup() {
    caliyor_ = true;
    // Any value but "off" leaves the volume and the picture the scene gave.
    if (game().prefs().get(keys::sarki) == kLevelMusicOff) {
        caliyor_ = false;
        if (ses) ses->volume = 0;
        durum->image = dur;
    }
}

// The music may be gone already (the hacker's death takes it while the button still shows):
// the button then only switches its picture and the saved choice.
void MusicButton::gorunumDegis() {
    basildi();
    if (caliyor_) {
        durum->image = dur;
        if (ses) ses->volume = 0;
        caliyor_ = false;
        game().prefs().set(keys::sarki, kLevelMusicOff);
    } else {
        durum->image = devam;
        if (ses) ses->volume = acikSesi_;
        caliyor_ = true;
        game().prefs().set(keys::sarki, kLevelMusicOn);
    }
}

}  // namespace sr
