#pragma once
#include <vector>

#include "core/level_controls.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace sr {

// The level's pause controller: `dur` (the pause button) hides the controls and star
// indicators, silences the music and saws, shows the pause panel and freezes time; `devam`
// (the resume button) undoes it, bringing the boss display back only if it was up at the
// pause. Pausing within the level's first second also hides `text` for good.
class durdevam : public Behaviour {
public:
    static constexpr float kEarlyPause = 1;
    static constexpr float kMusicVolume = 0.4f;
    static constexpr float kSawVolume = 0.05f;

    Ref<Object> solbut, sagbut, zipbut, saldirbut;
    Ref<Object> muzikbut;
    Ref<Object> durdurpanel;
    Ref<AudioSource> ses;   // the level music
    Ref<Image> durgorunum;  // the pause button's picture, disabled while paused
    Ref<Object> text;
    float say = 0;  // unpaused seconds since the level started, counted up to just past 1
    Ref<AudioSource> button;
    Ref<Object> yildizsil1, yildizsil2, yildizsil3;
    std::vector<Ref<AudioSource>> testereler;  // the saws' sounds; may be empty
    Ref<Object> bossImage;                     // boss levels only

    durdevam();

    // The level's buttons but the pause button, kept as `solbut` ... `muzikbut`.
    void keepControls(const LevelControls& controls);

    void dur();
    void devam();

    void frame() override;

private:
    int bikere = 0;
    bool durdu = false;            // paused, and not resumed since
    bool bossGorunuyordu = false;  // the boss display was up when the level was paused
};

}  // namespace sr
