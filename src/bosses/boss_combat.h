#pragma once
#include "core/frame_animation.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace sr {

class hacker_script;
class sonlevelozel;
class teknolojikalet_scripti;

// What the goblin, the knight and the soldier share: the chase along x, the sequences, the
// blink after a body hit, the body hit itself and the death that saves gold and stars and
// completes the level. goblinBoss runs it each fixed step; soldierBoss each frame, with its
// shooting added through the hooks below.
//
// Health is a share of a full bar. Its hit receiver (dummyBoss, soldierDummy) raises the
// attack and shock-hit flags and lowers the health; touching the body hurts the boss and
// leaves it blinking, without colliders, for about 2 s.
class BossCombat : public Behaviour {
public:
    static constexpr float kWalkPeriod = 0.07f;
    static constexpr float kPeriod = 0.075f;  // idle, hurt, attack, shooting and death frames
    static constexpr float kSpeed = 4.5f;
    static constexpr float kScale = 1.3f;
    static constexpr float kBlinkToggle = 0.4f;
    static constexpr int kBlinkToggles = 5;
    static constexpr float kDimAlpha = 0.5f;
    static constexpr Vec2 kBoomOffset{0.4f, 1.58f};  // from the hacker's x and the boss's y
    static constexpr float kShakeLength = 0.8f;
    static constexpr float kShakePower = 0.4f;

    Ref<SpriteDrawer> gorunum;
    Ref<Object> target;          // the hacker's object
    FrameAnimation beklemeanim;  // idle, shown while blinking
    FrameAnimation hurtanim;     // one pass per hit
    FrameAnimation yurumeanim;   // walking loop
    FrameAnimation saldirianim;  // one pass per attack
    FrameAnimation olumanim;     // one pass; its last frame stays
    float canBoss = 1;
    Ref<Image> canImage;      // the health bar: its fill follows canBoss
    Template boom;            // thrown at a body hit
    Ref<BoxCollider> col;     // the body
    Ref<BoxCollider> colDum;  // the hit receiver's
    Ref<Object> tekno;        // the goal device, shown again at death
    Ref<teknolojikalet_scripti> teknoScript;
    Ref<sonlevelozel> tenoSonScript;  // the final level's device, when there is no teknoScript
    AudioClip bitisMuzigi;
    Ref<hacker_script> hacker;
    float damageGoblin = 0, damageKnight = 0;  // their sum is lost per body hit
    bool hurt = false;                         // blinking after a body hit
    bool saldiriyor = false;                   // attacking; raised by the hit receiver
    bool atilanYedi = false;                   // hit by a shock; raised by the hit receiver

    void setup() override;
    void contactBegin(const Contact& c) override;

    bool deathFramesOver() const { return !bikereOl; }
    bool finishMusicStarted() const { return !bikereCal; }
    int blinkToggles() const { return hurtSayac; }

protected:
    BossCombat() = default;

    // One step of the fight: the chase, the sequences or the death, the blink.
    void fightStep(float dt);

    // The soldier's additions. The chase also waits while this holds.
    virtual bool holdsChase() const { return false; }
    // A sequence between the attack and the walk; true when it ran this step.
    virtual bool extraSequence(float) { return false; }
    virtual void shockHitOver() {}
    virtual void hurtOver() {}
    // The goblin saves gold and stars at every step until its death frames end, the soldier once.
    virtual bool savesEveryStep() const { return true; }
    virtual bool logsTouch() const { return true; }

    Ref<AudioSource> sesCalar;

private:
    void hackerTakip(float dt);
    void anim(float dt);
    void olum(float dt);
    void Hurt(float dt);
    void measureTarget();
    void faceTarget();
    void setAlpha(float alpha);
    void saveGold();
    void saveStars();
    void collidersOn(bool on);

    int yon = 1;
    float takipX = 0;
    bool bikereOl = true;
    bool bikereCal = true;
    bool once = true;
    bool mat = true;
    bool hurtFirst = true;
    int hurtSayac = 0;
    float hurtFonkSure = 0;
    Color mycolor;
    Ref<SpriteDrawer> gorunum2;
};

}  // namespace sr
