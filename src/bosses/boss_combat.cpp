#include "bosses/boss_combat.h"

#include <algorithm>

#include "camera/shake_camera.h"
#include "core/saved_keys.h"
#include "core/shown.h"
#include "core/sound_switch.h"
#include "core/tags.h"
#include "ending/sonlevelozel.h"
#include "ending/teknolojikalet_scripti.h"
#include "platform/game.h"
#include "player/hacker_script.h"

namespace sr {

namespace {
constexpr float kFinishVolume = 0.7f;
}  // namespace

void BossCombat::setup() {
    gorunum2 = object().get<SpriteDrawer>();
    sesCalar = object().get<AudioSource>();
}

void BossCombat::fightStep(float dt) {
    hackerTakip(dt);
    if (canBoss > 0)
        anim(dt);
    else
        olum(dt);
    Hurt(dt);
}

void BossCombat::measureTarget() {
    if (target) takipX = object().position().x - target->position().x;
}

// A positive x scale faces the boss towards smaller x.
void BossCombat::faceTarget() {
    const float sx = object().localScale().x;
    if ((takipX > 0 && sx < 0) || (takipX < 0 && sx > 0)) {
        yon = -yon;
        object().setLocalScale({static_cast<float>(yon) * kScale, kScale, kScale});
    }
}

// Moves the object itself, not a body; standing exactly at the hacker's x steps to larger x.
void BossCombat::hackerTakip(float dt) {
    if (saldiriyor || hurt || atilanYedi || canBoss <= 0 || holdsChase()) return;
    measureTarget();
    faceTarget();
    Vec3 p = object().position();
    p.x += (takipX > 0 ? -kSpeed : kSpeed) * dt;
    object().setPosition(p);
}

void BossCombat::collidersOn(bool on) {
    if (col) col->setEnabled(on);
    if (colDum) colDum->setEnabled(on);
}

void BossCombat::anim(float dt) {
    if (!gorunum) return;
    if (atilanYedi) {
        if (hurtanim.advanceOnce(*gorunum, dt, kPeriod)) {
            atilanYedi = false;
            shockHitOver();
        }
    } else if (hurt) {
        collidersOn(false);
        if (once && hurtanim.advanceOnce(*gorunum, dt, kPeriod)) {
            hurtanim.counter = 0;
            once = false;
            beklemeanim.showPose(*gorunum, 0);
            hurtOver();
        }
    } else if (saldiriyor) {
        if (saldirianim.advanceOnce(*gorunum, dt, kPeriod)) saldiriyor = false;
    } else if (!extraSequence(dt)) {
        yurumeanim.advance(*gorunum, dt, kWalkPeriod);
    }
}

void BossCombat::saveGold() {
    if (hacker) game().prefs().set(keys::altin, hacker->kayitlialtin);
}

// Level 1's coin stars can push the count past the three the menu can show.
void BossCombat::saveStars() {
    if (hacker) game().prefs().set(starKey(scene().index()), std::min(hacker->yildizSayac, kMaxStars));
}

// Repeated at every step: the level is completed through the device, whose `bitir` changes
// nothing after its first call. The saves stop with the death frames.
void BossCombat::olum(float dt) {
    collidersOn(false);
    setShown(tekno, true);
    if (teknoScript)
        teknoScript->bitir();
    else if (tenoSonScript)
        tenoSonScript->bitir();
    if (!bikereOl) return;
    if (savesEveryStep()) {
        saveGold();
        saveStars();
    }
    if (bikereCal) {
        if (sesCalar) {
            sesCalar->clip = bitisMuzigi;
            sesCalar->volume = soundOn(game().prefs()) ? kFinishVolume : 0.0f;
            sesCalar->play();
        }
        saveGold();
        if (!savesEveryStep()) saveStars();
        bikereCal = false;
    }
    if (gorunum && olumanim.advanceOnce(*gorunum, dt, kPeriod)) bikereOl = false;
}

void BossCombat::setAlpha(float alpha) {
    mycolor = Color{1, 1, 1, alpha};
    if (gorunum2) gorunum2->tint = mycolor;
}

// About 2 s of five toggles; `mat` is kept from one blink to the next, so the pattern of
// alphas alternates between blinks.
void BossCombat::Hurt(float dt) {
    if (canBoss <= 0 || !hurt) return;
    hurtFonkSure += dt;
    if (hurtFirst) {
        setAlpha(kDimAlpha);
        hurtFirst = false;
    }
    measureTarget();
    faceTarget();
    if (!once && gorunum) beklemeanim.advance(*gorunum, dt, kPeriod);
    if (hurtFonkSure > kBlinkToggle) {
        setAlpha(mat ? 1.0f : kDimAlpha);
        hurtFonkSure = 0;
        mat = !mat;
        ++hurtSayac;
    }
    if (hurtSayac == kBlinkToggles) {
        setAlpha(1);
        once = true;
        hurt = false;
        collidersOn(true);
        hurtSayac = 0;
        hurtFirst = true;
    }
}

void BossCombat::contactBegin(const Contact& c) {
    if (c.trigger || c.other.tag != tags::hacker) return;
    if (logsTouch()) game().log().info("hacker dokundu");
    hurt = true;
    canBoss -= damageGoblin + damageKnight;
    if (canImage) canImage->fillAmount = canBoss;
    if (boom) {
        const Vec3 p = object().position();
        scene().spawn(boom, {c.other.position().x + kBoomOffset.x, p.y + kBoomOffset.y, p.z});
    }
    shakeCamera(kShakeLength, kShakePower);
}

}  // namespace sr
