// The electric attack, hurting contacts, the capture by the police and the death sequence.
#include "core/gold.h"
#include "core/one_kill.h"
#include "core/saved_keys.h"
#include "core/shown.h"
#include "core/sound_switch.h"
#include "core/tags.h"
#include "platform/game.h"
#include "player/hacker_script.h"
#include "player/titresimdeneme.h"

namespace sr {

namespace {
constexpr float kCoolDown = 1;
constexpr float kShockLabelTime = 0.5f;
constexpr float kNoGoldTime = 1;
constexpr Vec2 kShockOffset{1.8f, -0.875f};
// A shot fired with the feet within half a unit of the levels' ground line (y 0; the centre
// stands 1.5 above the feet) kicks up dust.
constexpr float kDustBelowY = 2;
constexpr float kRecoil = 0.05f;
constexpr std::int64_t kVibrationMs = 700;
constexpr float kDeathTilt = 25;
constexpr float kSinkSpeed = 5;
constexpr float kDeathMenuDelay = 1;
constexpr int kDeathSortingOrder = 2;
}  // namespace

void hacker_script::serveAttackRequest() {
    const bool sag = facesRight();
    // The shock reads its direction from here at its own set-up; written even when refused.
    game().prefs().set(keys::sokyonu, sag ? 1 : -1);

    if (kayitlialtin < kShockPrice) {
        // Only the no-gold message should be seen; a banner already gone counts as hidden.
        if (levelyazisi && levelyazisi->activeSelf()) levelyazisi->setActive(false);
        setShown(altinyok, true);
        altinyoksay = true;
        btn = kNoRequest;
        return;
    }

    if (saldirButton) saldirButton->interactable = false;
    callLater("saldirButtonAc", kCoolDown);
    elektrokont = true;
    saldirianim.counter = 0;
    saldiriyor = true;

    const Vec3 p = object().position();
    const float yon = sag ? 1.0f : -1.0f;
    if (elektro) scene().spawn(elektro, {p.x + yon * kShockOffset.x, p.y + kShockOffset.y, p.z}, 0);
    if (sag) {
        if (p.y < kDustBelowY) raiseDust(p);
        object().setPosition({p.x - kRecoil, p.y, 0});
    }

    kayitlialtin = addGold(kayitlialtin, sokbedeli);
    showGold();
    btn = kNoRequest;
}

void hacker_script::timeShockLabel(float dt) {
    if (!elektrokont) return;
    setShown(elektrotext, true);
    elektrotextsayac += dt;
    if (elektrotextsayac > kShockLabelTime) {
        setShown(elektrotext, false);
        elektrotextsayac = 0;
        elektrokont = false;
    }
}

// Runs in every state, so a message raised just before death still goes away.
void hacker_script::timeNoGoldMessage(float dt) {
    if (!altinyoksay) return;
    altinyoksayac += dt;
    if (altinyoksayac > kNoGoldTime) {
        altinyoksay = false;
        altinyoksayac = 0;
        setShown(altinyok, false);
    }
}

void hacker_script::harmContact(std::string_view tag, Object& other) {
    // Heads and bodies share one guard: landing on a head while touching a body counts nothing.
    if (tag == tags::canavar_kafa) {
        if (dusmanaDegiyor) return;
        dusmanaDegiyor = true;
        if (patlama) patlama->play();
        if (fizik && fizik->velocity().y <= 0) fizik->addForce({0, kBounceForce});
        // An enemy of several points is stomped several times but counts one kill.
        CountsOneKill* enemy = other.get<CountsOneKill>();
        if (!enemy || enemy->takeKill()) oldurulenSayisi += 1.0f;
    } else if (tag == tags::canavar_govde) {
        if (dusmanaDegiyor) return;
        dusmanaDegiyor = true;
        --can;
    } else if (tag == tags::mermi || tag == tags::dusman_obje) {
        --can;
    } else if (tag == tags::goblin) {
        if (patlama) patlama->play();
        if (fizik) fizik->addForce({0, kBounceForce});
    } else if (tag == tags::polis) {
        titresimdeneme::vibrate(game().device(), kVibrationMs);
        game().prefs().set(keys::altin, kayitlialtin);
        yakalandin = true;
    } else if (tag == tags::su) {
        if (gorunum) gorunum->sortingOrder = kDeathSortingOrder;
        --can;
    }
}

// Caught: the police chaser runs the scene from here; the hacker only falls.
void hacker_script::holdWhileCaught() {
    if (fizik) fizik->setVelocity({0, fizik->velocity().y});
    if (gorunum) olumanim.showPose(*gorunum);
}

void hacker_script::deathSequence(float dt) {
    if (once) {
        titresimdeneme::vibrate(game().device(), kVibrationMs);
        once = false;
    }
    game().prefs().set(keys::altin, kayitlialtin);
    if (muzik) scene().destroy(*muzik);
    if (kelebek) scene().destroy(*kelebek);

    ++bikere;
    if (bikere == 1) {
        if (kol) kol->setEnabled(false);
        if (fizik) fizik->setGravityScale(0);
        if (ziplamases) {
            ziplamases->clip = olumsesi;
            muteWhenSoundOff(*ziplamases, game().prefs());
            ziplamases->play();
        }
        if (fizik) fizik->setVelocity({0, 0});
    }

    if (gorunum) olumanim.showPose(*gorunum);
    olumsayac += dt;
    object().setRotation(kDeathTilt);
    // With its collider off the hacker sinks through the ground.
    const Vec3 p = object().position();
    object().setPosition({p.x, p.y - kSinkSpeed * dt, p.z});

    if (olumsayac > kDeathMenuDelay) {
        for (const Ref<Object>* o : {&solbut, &sagbut, &zipbut, &saldirbut, &durbut, &muzikbut, &yildizsil1,
                                     &yildizsil2, &yildizsil3, &bossImage})
            setShown(*o, false);
        setShown(olummenu, true);
        game().time().setTimeScale(0);
    }
}

}  // namespace sr
