/*
 * Pauses and resumes the level. dur hides the controls, mutes the sounds, shows the pause panel
 * and stops time; devam undoes this, bringing sound back only as the saved settings allow. Both
 * are exposed by name, and `bossGorunuyordu` carries the boss image's state from one to the other.
 */
#include "level/durdevam.h"

#include "core/saved_keys.h"
#include "core/shown.h"
#include "platform/game.h"

namespace sr {

durdevam::durdevam() {
    expose("dur", [this] { dur(); });
    expose("devam", [this] { devam(); });
}

void durdevam::keepControls(const LevelControls& controls) {
    solbut = controls.left;
    sagbut = controls.right;
    zipbut = controls.jump;
    saldirbut = controls.shock;
    muzikbut = controls.music;
}

void durdevam::frame() {
    // Counting stops once past kEarlyPause, as only an early pause needs the time.
    if (say <= kEarlyPause) say += game().time().delta();
}

void durdevam::dur() {
    if (button) button->play();
    for (const Ref<Object>* o :
         {&solbut, &sagbut, &zipbut, &saldirbut, &muzikbut, &yildizsil1, &yildizsil2, &yildizsil3})
        setShown(*o, false);
    // A second pause must not forget what the first one saw.
    if (!durdu) bossGorunuyordu = bossImage && bossImage->activeSelf();
    durdu = true;
    setShown(bossImage, false);
    // Only the first early pause hides the text, and devam does not bring it back.
    if (say < kEarlyPause && bikere == 0) {
        setShown(text, false);
        ++bikere;
    }
    if (durgorunum) durgorunum->enabled = false;
    if (ses) ses->volume = 0;
    setShown(durdurpanel, true);
    for (auto& saw : testereler)
        if (saw) saw->volume = 0;
    game().time().setTimeScale(0);
}

void durdevam::devam() {
    if (button) button->play();
    for (const Ref<Object>* o : {&solbut, &sagbut, &zipbut, &saldirbut, &muzikbut}) setShown(*o, true);
    if (durgorunum) durgorunum->enabled = true;
    // The image returns only if it was showing when the pause began.
    if (bossGorunuyordu) setShown(bossImage, true);
    durdu = false;
    for (const Ref<Object>* o : {&yildizsil1, &yildizsil2, &yildizsil3}) setShown(*o, true);
    setShown(durdurpanel, false);
    const PrefsStore& prefs = game().prefs();
    if (prefs.get(keys::sarki) == kLevelMusicOn && ses) ses->volume = kMusicVolume;
    // Saws follow the sound setting, while the music above follows its own.
    if (prefs.get(keys::ses) != 0)
        for (auto& saw : testereler)
            if (saw) saw->volume = kSawVolume;
    game().time().setTimeScale(1);
}

}  // namespace sr
