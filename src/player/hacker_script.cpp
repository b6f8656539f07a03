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
    altinGoster();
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
    odulKontrol();
    yaprakDusur(dt);
    solKenarSiniri();
    elektroYaziSayaci(dt);
    if (!takilma && can >= 1) {
        if (yakalandin) {
            yakalandiTut();
        } else {
            if (btn == kAttackRequest) saldiriIstegi();
            ziplamaIstegi();
        }
    }
    altinYokSayaci(dt);
}

void hacker_script::fixedStep() {
    takilmaSayaci(game().time().delta());
    if (yakalandin) return;
    kos();
    animasyon(game().time().delta());
}

void hacker_script::afterFrame() { yildizKurallari(); }

void hacker_script::contactBegin(const Contact& c) {
    const std::string_view tag = c.other.tag;
    if (c.trigger) {
        tetikBasladi(tag);
        return;
    }
    if (zeminTemasi(tag)) return;
    hasarTemasi(tag, c.other);
}

void hacker_script::contactPersist(const Contact& c) {
    if (c.other.tag == tags::takilma) takil();
}

void hacker_script::contactEnd(const Contact& c) {
    const std::string_view tag = c.other.tag;
    if (c.trigger) {
        if (tag == tags::takilma) takilmaBitir();
        return;
    }
    if (tag == tags::canavar_kafa || tag == tags::canavar_govde) dusmanaDegiyor = false;
}

void hacker_script::tetikBasladi(std::string_view tag) {
    if (tag == tags::takilma) {
        takil();
    } else if (tag == tags::deneme) {
        if (fizik) fizik->addForce({0, kPushDownForce});
    } else if (tag == tags::diken) {
        --can;
    } else if (tag == tags::altin) {
        altinTopla();
    } else if (tag == tags::teknolojik_alet) {
        hedefeDokundu();
    }
}

// The two move buttons share one counter, so each press/release pair starts and then stops
// a move: holding right and touching left stops the hacker.
void hacker_script::hareket(float yon) {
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

void hacker_script::hackerhareketsag() { hareket(1); }
void hacker_script::hackerhareketsol() { hareket(-1); }

void hacker_script::ziplabtn() {
    if (ziplamakontrol) btn = kJumpRequest;
}

void hacker_script::saldirbtn() { btn = kAttackRequest; }

void hacker_script::saldirButtonAc() {
    if (saldirButton) saldirButton->interactable = true;
}

bool hacker_script::sagaBakiyor() const { return object().localScale().x > 0; }

}  // namespace sr
