/*
 * Drives a walking enemy from its traits. While health lasts, a fixed step goes to ownStep or, if
 * that declines, to walking; after that it goes to the death step `ol`. Contacts arrive separately
 * and only lower `can`, so dying starts on the next fixed step. The kill flag is shared by the
 * routes that may count a kill, so one enemy scores once.
 */
#include "enemies/walking_enemy.h"

#include "camera/shake_camera.h"
#include "core/tags.h"
#include "platform/game.h"
#include "player/hacker_script.h"

namespace sr {

namespace {
constexpr float kTouchShakeLength = 0.8f, kTouchShakePower = 0.4f;
constexpr float kShockShakeLength = 0.47f, kShockShakePower = 0.235f;
// The explosion goes off a little to the right of the hacker.
constexpr float kExplosionRightOfHacker = 0.4f;
}  // namespace

void WalkingEnemy::setup() {
    effect = object().child(1);
    gorunum = object().get<SpriteDrawer>();
    col = object().get<BoxCollider>();
    ses = object().get<AudioSource>();
}

void WalkingEnemy::fixedStep() {
    const float dt = game().time().delta();
    if (can <= 0) {
        ol(dt);
        return;
    }
    // A true result means the step is used up, and walking too would move an enemy that is
    // pausing.
    if (ownStep(dt)) return;
    yuru(dt);
}

void WalkingEnemy::yuru(float dt) {
    if (traits_.speed != 0) {
        const Vec3 p = object().position();
        object().setPosition({p.x + dt * static_cast<float>(yon) * traits_.speed, p.y, p.z});
    }
    if (FrameAnimation* loop = walkLoop(); loop && gorunum) loop->advance(*gorunum, dt, traits_.walkPeriod);
}

void WalkingEnemy::contactBegin(const Contact& c) {
    const std::string& tag = c.other.tag;
    if (c.trigger) {
        if (tag == tags::don) atTurnMarker();
        return;
    }
    // Where the traits say the enemy does not count its own shock kill, null is passed. The kill
    // flag then stays set, ready for the receiver.
    if (tag == tags::hacker)
        touchedHacker(c.other);
    else if (tag == tags::atilan)
        shocked(shockSound.get(), effect.get(), traits_.countsOwnShockKill ? hacker.get() : nullptr);
}

void WalkingEnemy::atTurnMarker() {
    if (traits_.turn != TurnRule::Flip) return;
    yon = -yon;
    turnScaleFromYon();
}

void WalkingEnemy::turnScaleFromYon() {
    const Vec3 s = traits_.turnScale;
    // The scale is rebuilt from the traits, so repeated turns cannot drift. With turnScale.x at
    // -0.4, walking left (-1) gives 0.4 and walking right gives -0.4.
    object().setLocalScale({s.x * static_cast<float>(yon), s.y, s.z});
}

void WalkingEnemy::touchedHacker(const Object& hackerObject) {
    const Vec3 p = object().position();
    if (boom)
        scene().spawn(boom, {hackerObject.position().x + kExplosionRightOfHacker, p.y + traits_.explosionHeight, p.z});
    shakeCamera(kTouchShakeLength, kTouchShakePower);
    playHitSound();
    // A touch costs health but calls no takeKill, so it adds nothing to the hacker's count.
    --can;
}

void WalkingEnemy::shocked(AudioSource* sound, Object* shockEffect, hacker_script* killCounter) {
    if (sound) sound->play();
    if (shockEffect) shockEffect->setActive(true);
    shakeCamera(kShockShakeLength, kShockShakePower);
    playHitSound();
    --can;
    // The null test comes first: without a counter, takeKill must not run and use up the flag.
    if (killCounter && takeKill()) killCounter->oldurulenSayisi += 1.0f;
}

bool WalkingEnemy::takeKill() {
    if (!killUncounted) return false;
    killUncounted = false;
    return true;
}

void WalkingEnemy::playHitSound() {
    if (ses) ses->play();
}

void WalkingEnemy::ol(float dt) {
    if (dummy) scene().destroy(*dummy);
    if (traits_.hideAfter > 0) {
        olumsayac += dt;
        // With hideAfter 0.65 and destroyAfter 1.2, the object stays on unseen for about 0.55 s.
        if (olumsayac > traits_.hideAfter && gorunum) gorunum->visible = false;
    }
    if (col) col->setEnabled(false);
    removeLater(traits_.destroyAfter);
    if (traits_.falls) {
        ++dusme;
        object().setRotation(traits_.tilt);
        Vec3 p = object().position();
        p.y -= traits_.fallSpeed * dt;
        // The counter was raised just above, so it is 1 on the first death step only; a shift of
        // {1, -1.5} is therefore applied once.
        if (dusme == 1) p = p + Vec3(traits_.firstShift);
        object().setPosition(p);
    }
    deathPose(dt);
}

// Asked on every death step; only the first request counts.
void WalkingEnemy::removeLater(float seconds) {
    if (removalRequested) return;
    removalRequested = true;
    scene().destroy(object(), seconds);
}

}  // namespace sr
