#include "player/hacker_script.h"

#include "core/gold.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "platform/game.h"

namespace sr {

hacker_script::hacker_script() {
    expose("saldirButtonAc", [this] { saldirButtonAc(); });
    // A boss intro takes the controls by switching this off; landings, hurts and pick-ups
    // still count meanwhile, or a hacker that comes down during the intro could never jump again.
    hearContactsWhileDisabled();
}

void hacker_script::setup() {
    // A level reloaded from the death menu arrives with time frozen.
    game().time().setTimeScale(1);

    PrefsStore& prefs = game().prefs();
    prefs.set(keys::altin, addGold(prefs.get(keys::altin), prefs.get(keys::eklencekaltin)));
    if (prefs.get(keys::odullu) >= 1) {
        prefs.set(keys::altin, addGold(prefs.get(keys::altin), 100));
        prefs.set(keys::odullu, 0);
    }
    kayitlialtin = prefs.get(keys::altin);
    showGold();
    prefs.remove(keys::eklencekaltin);

    ziplamases = object().get<AudioSource>();
    gorunum = object().get<SpriteDrawer>();
    fizik = object().get<Body>();
    kamera = scene().findWithTag(tags::MainCamera);
    kol = object().get<CapsuleCollider>();

    // Entering a level unlocks it.
    if (prefs.get(keys::levelsayisi) < scene().index()) prefs.set(keys::levelsayisi, scene().index());
}

void hacker_script::frame() {
    const float dt = game().time().delta();
    creditReward();
    dropLeaves(dt);
    keepInsideLeftEdge();
    timeShockLabel(dt);
    if (!takilma && can >= 1) {
        if (yakalandin) {
            holdWhileCaught();
        } else {
            if (btn == kAttackRequest) serveAttackRequest();
            serveJumpRequest();
        }
    }
    timeNoGoldMessage(dt);
}

void hacker_script::fixedStep() {
    timeSnag(game().time().delta());
    if (yakalandin) return;
    runStep();
    animate(game().time().delta());
}

void hacker_script::afterFrame() { starRules(); }

void hacker_script::contactBegin(const Contact& c) {
    const std::string_view tag = c.other.tag;
    if (c.trigger) {
        triggerEntered(tag);
        return;
    }
    if (groundContact(tag)) return;
    harmContact(tag, c.other);
}

void hacker_script::contactPersist(const Contact& c) {
    if (c.other.tag == tags::takilma) snag();
}

void hacker_script::contactEnd(const Contact& c) {
    const std::string_view tag = c.other.tag;
    if (c.trigger) {
        if (tag == tags::takilma) endSnag();
        return;
    }
    if (tag == tags::canavar_kafa || tag == tags::canavar_govde) dusmanaDegiyor = false;
}

void hacker_script::triggerEntered(std::string_view tag) {
    if (tag == tags::takilma) {
        snag();
    } else if (tag == tags::deneme) {
        if (fizik) fizik->addForce({0, kPushDownForce});
    } else if (tag == tags::diken) {
        --can;
    } else if (tag == tags::altin) {
        collectGold();
    } else if (tag == tags::teknolojik_alet) {
        reachedGoal();
    }
}

// The two move buttons share one counter, so each press/release pair starts and then stops
// a move: holding right and touching left stops the hacker.
void hacker_script::toggleMove(float yon) {
    horizontal = yon;
    ++hareketsayac;
    if (hareketsayac == 2) {
        hareketsayac = 0;
        horizontal = 0;
    }
}

void hacker_script::keepControls(const LevelControls& controls) {
    solbut = controls.left;
    sagbut = controls.right;
    zipbut = controls.jump;
    saldirbut = controls.shock;
    durbut = controls.pause;
    muzikbut = controls.music;
}

void hacker_script::hackerhareketsag() { toggleMove(1); }
void hacker_script::hackerhareketsol() { toggleMove(-1); }

void hacker_script::ziplabtn() {
    if (ziplamakontrol) btn = kJumpRequest;
}

void hacker_script::saldirbtn() { btn = kAttackRequest; }

void hacker_script::saldirButtonAc() {
    if (saldirButton) saldirButton->interactable = true;
}

bool hacker_script::facesRight() const { return object().localScale().x > 0; }

}  // namespace sr
