/*
 * Runs the completion that the goal devices share. A touch reaches touchSteps through the derived
 * class, while a dying boss calls bitir; both set say, and from then on fixedStep calls
 * completionStep after each swing. sonuc adds up the time since, and the derived sequences choose
 * their moments by it.
 */
#include "ending/goal_device.h"

#include "core/saved_keys.h"
#include "core/shown.h"
#include "core/sound_switch.h"
#include "core/tags.h"
#include "platform/game.h"
#include "platform/object.h"

namespace sr {

namespace {
constexpr float kSwitchedVolume = 0.7f;
}  // namespace

void GoalDevice::keepControls(const LevelControls& controls) {
    solbut = controls.left;
    sagbut = controls.right;
    zipbut = controls.jump;
    elektrobut = controls.shock;
    durbut = controls.pause;
    muzikbut = controls.music;
}

void GoalDevice::setup() {
    col = object().get<BoxCollider>();
    ses = object().get<AudioSource>();
    gorunum = object().get<SpriteDrawer>();
}

void GoalDevice::fixedStep() {
    swing();
    if (say) completionStep(game().time().delta());
}

// Beyond the bound the device turns back; the z term makes the steps away from the centre a
// little longer than those towards it.
void GoalDevice::swing() {
    Object& o = object();
    const float z = o.rotationQuatZ();
    if (z > kSwingBound)
        sagsol = false;
    else if (z < -kSwingBound)
        sagsol = true;
    // z is a sine, the step is in degrees: at z = 0.1 the device turns 2.1 degrees outwards but
    // 1.9 back.
    o.setLocalRotation(o.localRotation() + (sagsol ? z + rotatehizi : z - rotatehizi));
}

void GoalDevice::contactBegin(const Contact& c) {
    if (!c.trigger || c.other.tag != tags::hacker) return;
    touched();
}

void GoalDevice::bitir() {
    if (col) col->setEnabled(false);
    if (gorunum) gorunum->visible = false;
    if (ses) ses->volume = switchedVolume();
    setShown(fisek, true);
    say = true;
    unlockNextLevel();
}

// Unlike bitir, this leaves the sprite showing; advanceTime hides it after 0.2 s.
void GoalDevice::touchSteps(float volume) {
    if (col) col->setEnabled(false);
    if (ses) {
        ses->volume = volume;
        ses->play();
    }
    setShown(fisek, true);
    say = true;
    unlockNextLevel();
}

float GoalDevice::switchedVolume() const { return soundOn(game().prefs()) ? kSwitchedVolume : 0.0f; }

void GoalDevice::unlockNextLevel() {
    PrefsStore& prefs = game().prefs();
    const int next = scene().index() + 1;
    // The count is only raised: replaying level 3 with 7 saved gives next = 4, and the 7 stays.
    if (prefs.get(keys::levelsayisi) < next) prefs.set(keys::levelsayisi, next);
}

void GoalDevice::advanceTime(float dt) {
    sonuc += dt;
    if (sonuc > kHideAfter && gorunum) gorunum->visible = false;
}

void GoalDevice::removeHackerBody() {
    if (hacker) scene().removeComponent(*hacker);
}

}  // namespace sr
