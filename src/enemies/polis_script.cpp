/*
 * Drives the police chaser as a small state machine. Contacts set hareket, and fixedStep runs the
 * step that belongs to it: ground starts a run, spikes and jump markers a jump, a stop marker the
 * stand that ends in removal, and touching the hacker a catch. A catch is final, so the other
 * contacts test for it before they change the state. The small behaviours at the end prepare the
 * chase: they wake the police and handle colliders along the way.
 */
#include "enemies/polis_script.h"

#include "camera/shake_camera.h"
#include "core/sound_switch.h"
#include "core/tags.h"
#include "level/stopwatch.h"
#include "platform/game.h"

namespace sr {

namespace {
constexpr float kBlowShakeLength = 1.2f, kBlowShakePower = 0.8f;
// The one clip that plays on through a catch.
constexpr std::string_view kCatchClip = "birlesik";

void hide(const Ref<Object>& o) {
    if (o) o->setActive(false);
}
}  // namespace

void polis_script::keepControls(const LevelControls& controls) {
    solbut = controls.left;
    sagbut = controls.right;
    zipbut = controls.jump;
    saldirbut = controls.shock;
    durbut = controls.pause;
    muzikbut = controls.music;
}

void polis_script::setup() {
    ses = object().get<AudioSource>();
    fizik = object().get<Body>();
    gorunum = object().get<SpriteDrawer>();
    col = object().get<PolygonCollider>();
    col2 = object().get<CapsuleCollider>();
    if (ses) muteWhenSoundOff(*ses, game().prefs());
}

void polis_script::fixedStep() {
    const float dt = game().time().delta();
    if (hareket == Stop) standStep(dt);
    if (hareket == Catch) catchStep(dt);
    if (hareket == Run && !saldiriyor) runStep(dt);
    if (hareket == Jump) jumpStep(dt);
}

void polis_script::standStep(float dt) {
    if (fizik) {
        fizik->setVelocity({0, fizik->velocity().y});
        // Gravity goes off together with the colliders, because the ground no longer holds the
        // body up.
        fizik->setGravityScale(0);
    }
    if (col) col->setEnabled(false);
    if (col2) col2->setEnabled(false);
    if (gorunum) duranimlist.advance(*gorunum, dt, kStopFramePeriod);
    // The object lives on for another second and this step keeps running, so the flag makes the
    // removal be asked for once.
    if (!removalRequested) {
        removalRequested = true;
        scene().destroy(object(), 1);
    }
}

void polis_script::catchStep(float dt) {
    if (saldiranimkont) {
        if (const Sprite* shown = saldiranimlist.tick(dt, kFramePeriod)) {
            if (gorunum) gorunum->sprite = *shown;
            // The distance from the start of the sprite list gives the index of the frame just
            // shown. The blow lands with that frame, and vur keeps it from landing again if the
            // frame comes round once more.
            if (static_cast<std::size_t>(shown - saldiranimlist.sprites.data()) == kBlowFrame && !vur) landBlow();
        }
    }
    saldiriyor = true;
    bustedsayar += dt;
    if (!(bustedsayar > kBustedAfter)) return;
    if (busted) busted->setActive(true);
    quietSounds();
    if (bustedsayar > kPanelAfter) showPanel();
}

void polis_script::landBlow() {
    if (hit) hit->play();
    const Vec3 p = object().position();
    if (boom) scene().spawn(boom, {p.x + (dondu ? -kBlowReach : kBlowReach), p.y + kBlowHeight, p.z});
    shakeCamera(kBlowShakeLength, kBlowShakePower);
    vur = true;
}

// Runs at every step once the busted sign is up and gathers the sources afresh, so a sound that
// starts later is silenced too.
void polis_script::quietSounds() {
    sesler.clear();
    for (AudioSource* a : scene().activeAudioSources()) sesler.emplace_back(a);
    for (const auto& a : sesler)
        if (a && a->clip.name != kCatchClip) a->volume = 0;
}

// Repeated at every step after kPanelAfter. Clearing saldiranimkont freezes the catch on its
// current frame.
void polis_script::showPanel() {
    if (muzik) scene().removeComponent(*muzik);
    saldiranimkont = false;
    for (const Ref<Object>* o :
         {&solbut, &sagbut, &zipbut, &saldirbut, &durbut, &muzikbut, &yildizsil1, &yildizsil2, &yildizsil3})
        hide(*o);
    if (busted_panel) busted_panel->setActive(true);
}

void polis_script::runStep(float dt) {
    if (fizik) fizik->setVelocity({horizontal * kSpeed, fizik->velocity().y});
    if (gorunum) kosanimlist.advance(*gorunum, dt, kFramePeriod);
}

// The jump frames run up to the fifth and hold it; the time keeps adding up meanwhile, so a
// new jump shows its first frame at once.
void polis_script::jumpStep(float dt) {
    if (fizik) fizik->setVelocity({horizontal * kSpeed, fizik->velocity().y});
    ziplaanimlist.time += dt;
    if (!(ziplaanimlist.time > kFramePeriod) || !ziplaanimkont) return;
    if (gorunum) ziplaanimlist.showPose(*gorunum, static_cast<std::size_t>(ziplaanimlist.counter));
    ++ziplaanimlist.counter;
    ziplaanimlist.time = 0;
    // Only the frames stop here; the jump itself lasts until a ground contact sets Run again.
    if (ziplaanimlist.counter == kJumpHoldFrame) ziplaanimkont = false;
}

void polis_script::contactBegin(const Contact& c) {
    const std::string& tag = c.other.tag;
    if (!c.trigger) {
        if (tag == tags::hacker) caughtHacker(c.other);
        // The hacker is handled first, and ground touched during a catch must not set the police
        // running again.
        if ((tag == tags::yer || tag == tags::tas) && hareket != Catch) hareket = Run;
        return;
    }
    // The police has two colliders, and a marker may meet both. Only the capsule's contact counts,
    // so one marker does not add the jump force twice.
    if (!col2 || c.ownCollider != col2.get()) return;
    if (tag == tags::diken || tag == tags::p_zipla) {
        if (hareket == Catch) return;
        ziplaanimlist.counter = 0;
        ziplaanimkont = true;
        if (fizik) fizik->addForce({0, kJumpForce});
        hareket = Jump;
    } else if (tag == tags::polis_dur) {
        // These two stop even during a catch; only the change of state is held back.
        if (sis1) sis1->stop();
        if (sis2) sis2->stop();
        if (hareket != Catch) hareket = Stop;
    }
}

void polis_script::caughtHacker(const Object& hackerObject) {
    stopTheSeasonsWatch(scene().index(), sw1, sw2, sw3);
    hareket = Catch;
    const Vec3 h = hackerObject.position(), p = object().position();
    // A hacker on the right leaves the scale as it is. For one on the left the sprite is mirrored,
    // and dondu makes landBlow put its effect on that side.
    if (h.x < p.x) {
        object().setLocalScale({-kSize, kSize, kSize});
        dondu = true;
        if (h.y + p.y < kNoBlowBelow) vur = true;
    }
}

void poliscagir_script::contactBegin(const Contact& c) {
    if (!c.trigger || c.other.tag != tags::hacker) return;
    // Objects already active are skipped, so entering the trigger again changes nothing.
    for (const Ref<Object>* o : {&polis, &sis1, &sis2})
        if (*o && !(*o)->activeSelf()) (*o)->setActive(true);
}

void zipla_polis::setup() { col = object().get<PolygonCollider>(); }

// Works once: the first solid touch by the police switches the collider off and removes the
// object.
void zipla_polis::contactBegin(const Contact& c) {
    if (c.trigger || c.other.tag != tags::polis) return;
    if (col) col->setEnabled(false);
    scene().destroy(object());
}

// No tag is tested, so whatever makes a trigger contact switches col on, and the object then goes.
void polCol::contactBegin(const Contact& c) {
    if (!c.trigger) return;
    if (col) col->setEnabled(true);
    scene().destroy(object());
}

}  // namespace sr
