#pragma once
#include "core/frame_animation.h"
#include "core/one_kill.h"
#include "enemies/walker_traits.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace sr {

class hacker_script;

// The skeleton shared by the six walking enemies: set-up, walking, turning at turn markers,
// the hacker's touch, the shock's hit and the death sequence, all driven by the member's
// WalkerTraits. A member adds its sprite lists and overrides only the steps it does its own way.
//
// The object carries a sprite drawer, a box collider and an audio source; its child 1 is the
// shock effect, kept inactive by the scene; its receiver (`dummy`) is another child.
class WalkingEnemy : public Behaviour, public CountsOneKill {
public:
    int can = 1;  // health
    int yon;      // +1 right, -1 left
    Ref<Object> dummy;
    Template boom;
    Ref<hacker_script> hacker;
    Ref<AudioSource> shockSound;

    const WalkerTraits& traits() const { return traits_; }
    bool dying() const { return can <= 0; }

    void setup() override;
    void fixedStep() override;
    void contactBegin(const Contact& c) override;

    // A shock hit, on the enemy itself or on its receiver: the receiver's own sound and the
    // enemy's shock effect, a small shake, the enemy's sound, one point of health, and the
    // kill counted on `killCounter` unless it has been counted already (none: not counted here).
    void shocked(AudioSource* sound, Object* shockEffect, hacker_script* killCounter);
    bool takeKill() override;
    // The sound of a contact or a hit: the robot swaps its death clip in first.
    virtual void playHitSound();

protected:
    explicit WalkingEnemy(const WalkerTraits& traits) : yon(traits.startYon), traits_(traits) {}

    // A member's own way of spending a step while alive (the robot's pause, kupadam's attack);
    // true when it took the step.
    virtual bool ownStep(float) { return false; }
    virtual FrameAnimation* walkLoop() { return nullptr; }
    virtual void atTurnMarker();
    // One death step.
    virtual void ol(float dt);
    // The sprite side of a death step (pose, one pass or loop).
    virtual void deathPose(float) {}

    void yuru(float dt);
    void touchedHacker(const Object& hackerObject);
    void turnScaleFromYon();
    void removeLater(float seconds);

    Ref<Object> effect;
    Ref<SpriteDrawer> gorunum;
    Ref<BoxCollider> col;
    Ref<AudioSource> ses;
    // Set until the kill is counted; the members call it `bikere` (the robot `once`).
    bool killUncounted = true;
    float olumsayac = 0;
    int dusme = 0;

private:
    const WalkerTraits& traits_;
    bool removalRequested = false;
};

}  // namespace sr
