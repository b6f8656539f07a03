/*
 * Runs a one-way chain: setup() either enables the stopwatch at once or shows the first tip, and
 * each close handler shows the next tip and destroys its own, the last one enabling the watch
 * instead.
 */
#include "level/tip_controller.h"

#include <string>

#include "core/saved_keys.h"
#include "platform/game.h"

namespace sr {

namespace {

// An empty reference on either side is skipped without stopping the other half of the step.
void next(Scene& scene, Ref<Object>& shown, const Ref<Object>& following) {
    if (following) following->setActive(true);
    if (shown) scene.destroy(*shown);
}

}  // namespace

TipController::TipController() {
    expose("tip1Kapat", [this] { tip1Kapat(); });
    expose("tip2Kapat", [this] { tip2Kapat(); });
    expose("tip3Kapat", [this] { tip3Kapat(); });
    expose("tip4Kapat", [this] { tip4Kapat(); });
}

void TipController::setup() {
    PrefsStore& prefs = game().prefs();
    game().log().info("tipgoster " + std::to_string(prefs.get(keys::tipgoster)));
    // Only the key's presence decides; its value is merely logged.
    if (prefs.has(keys::tipgoster)) {
        if (sw) sw->setEnabled(true);
        return;
    }
    prefs.set(keys::tipgoster, 1);
    if (tip1) tip1->setActive(true);
}

void TipController::tip1Kapat() { next(scene(), tip1, tip2); }
void TipController::tip2Kapat() { next(scene(), tip2, tip3); }
void TipController::tip3Kapat() { next(scene(), tip3, tip4); }

void TipController::tip4Kapat() {
    if (sw) sw->setEnabled(true);
    if (tip4) scene().destroy(*tip4);
}

}  // namespace sr
