/*
 * Drives a boss's entrance as a small state machine: walking in, attacking, waiting. Each frame
 * animates the current state, moves the boss and then tests the stop line; tapToConti ends the
 * intro by swapping which behaviours are enabled.
 */
#include "bosses/boss_intro.h"

#include "core/shown.h"
#include "platform/game.h"
#include "player/hacker_idle.h"
#include "player/hacker_script.h"

namespace sr {

BossIntro::BossIntro(float stopLine) : durmaCizgisi(stopLine) {
    expose("tapToConti", [this] { tapToConti(); });
}

void BossIntro::setup() { gorunum = object().get<SpriteDrawer>(); }

// A boss that starts left of its line attacks from its first frame.
void BossIntro::frame() {
    const float dt = game().time().delta();
    anim(dt);
    hareketFonk(dt);
    // The boss stays left of the line after crossing it, so without biKere every later frame would
    // restart the attack state and the wait would never last.
    if (object().position().x < durmaCizgisi && biKere) {
        hareket = kAttacking;
        biKere = false;
    }
}

void BossIntro::anim(float dt) {
    if (!gorunum) return;
    switch (hareket) {
        case kWaiting:
            setShown(tabButton, true);
            setShown(yazi, true);
            setShown(yazi2, true);
            beklemeanim.advance(*gorunum, dt, kPeriod);
            break;
        case kAttacking:
            if (saldirianim.advanceOnce(*gorunum, dt, kPeriod)) {
                setShown(teknolojikAlet, false);
                if (col) col->setEnabled(false);
                hareket = kWaiting;
            }
            break;
        case kWalkingIn: yurumeanim.advance(*gorunum, dt, kWalkPeriod); break;
    }
}

void BossIntro::hareketFonk(float dt) {
    if (hareket != kWalkingIn) return;
    Vec3 p = object().position();
    // Scaled by the frame time: at a delta of 0.02 s the boss moves 4.5 * 0.02 = 0.09 to the left.
    p.x -= kSpeed * dt;
    object().setPosition(p);
}

// The hacker's controller and the boss run from the same frame on; the stopwatch stays stopped.
void BossIntro::tapToConti() {
    setShown(tabButton, false);
    setShown(yazi, false);
    setShown(yazi2, false);
    // The waiting state shows the button and texts again on each frame, so hiding them lasts only
    // if this behaviour stops too.
    setEnabled(false);
    if (hackerIdleScript) hackerIdleScript->setEnabled(false);
    if (Behaviour* b = boss()) b->setEnabled(true);
    if (hackerScrpit) hackerScrpit->setEnabled(true);
    setShown(image, true);
}

}  // namespace sr
