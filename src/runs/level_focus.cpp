/*
 * Looks for a live pause controller in the scene, to tell whether a level is under way or to pause
 * it.
 */
#include "runs/level_focus.h"

#include "level/durdevam.h"
#include "platform/game.h"

namespace sr {

bool levelIsRunning(Game& game) {
    if (game.time().timeScale() == 0) return false;
    for (const auto& o : game.scene().objects()) {
        if (durdevam* pause = o->get<durdevam>(); pause && pause->isLive()) return true;
    }
    return false;
}

bool pauseTheLevel(Game& game) {
    if (game.time().timeScale() == 0) return false;
    for (const auto& o : game.scene().objects()) {
        durdevam* pause = o->get<durdevam>();
        if (!pause || !pause->isLive()) continue;
        // With its panel already showing, dur() is not called again and the caller learns nothing
        // was paused.
        if (pause->durdurpanel && pause->durdurpanel->activeSelf()) return false;
        pause->dur();
        return true;
    }
    return false;
}

}  // namespace sr
