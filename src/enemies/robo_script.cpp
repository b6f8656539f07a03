/*
 * Runs the robot's pause at a turn marker, its hit sound and its death. The marker clears `yuruk`,
 * and ownStep then takes the steps away from walking until the attack frames or the clock run out
 * and the heading flips. With no health left the base calls ol instead.
 */
#include "enemies/robo_script.h"

#include "platform/game.h"

namespace sr {

void robo_script::playHitSound() {
    if (!saldirisesi) return;
    saldirisesi->clip = olumsesi;
    saldirisesi->play();
}

void robo_script::atTurnMarker() {
    if (saldirisesi) saldirisesi->play();
    yuruk = false;
    saldirisuresi = 0;
}

// The pause lasts 0.9 s or one pass of the attack frames, whichever ends first.
bool robo_script::ownStep(float dt) {
    if (yuruk) return false;
    if (saldirisuresi < kPauseLength) {
        saldirisuresi += dt;
        // Setting 1 puts the clock past the 0.9 limit, so the next step makes the turn.
        if (gorunum && saldirianimlist.advanceOnce(*gorunum, dt, kAttackPeriod)) saldirisuresi = 1;
        return true;
    }
    // The clock can cut the frames short; the next pause must start at the first one.
    saldirianimlist.counter = 0;
    yon = -yon;
    turnScaleFromYon();
    yuruk = true;
    return true;
}

void robo_script::ol(float dt) {
    if (dummy) scene().destroy(*dummy);
    if (col) col->setEnabled(false);
    if (layer && gorunum) {
        gorunum->sortingOrder -= 1;
        layer = false;
    }
    removeLater(traits().destroyAfter);
    if (!oluk) return;
    const Sprite* shown = olmeanimlist.tick(dt, kDeathPeriod);
    if (!shown) return;
    if (bikere <= 0) {
        const Vec3 p = object().position();
        object().setPosition({p.x, p.y - kDeathDrop, p.z});
    }
    ++bikere;
    if (gorunum) gorunum->sprite = *shown;
    if (olmeanimlist.counter == 0) oluk = false;
}

}  // namespace sr
