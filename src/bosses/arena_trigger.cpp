/*
 * Reacts to the hacker entering a boss arena: a single contact switches the level over to the
 * boss's entrance, with the barrier and stopwatch supplied by the derived trigger.
 */
#include "bosses/arena_trigger.h"

#include "core/tags.h"
#include "level/stopwatch.h"
#include "platform/game.h"
#include "player/hacker_idle.h"
#include "player/hacker_script.h"

namespace sr {

void ArenaTrigger::contactBegin(const Contact& c) {
    if (!c.trigger || c.other.tag != tags::hacker) return;
    game().log().info("hacker dokundu");
    if (hacker) hacker->setVelocity({0, 0});
    if (Object* b = barrier()) b->setActive(true);
    if (boss) boss->setActive(true);
    if (hackerScript) hackerScript->setEnabled(false);
    if (hackerIdleScript) hackerIdleScript->setEnabled(true);
    if (SeasonStopwatch* watch = stopwatch()) watch->setEnabled(false);
    if (swText) swText->color = kStoppedColor;
    scene().destroy(object());
}

// Defined here because converting to SeasonStopwatch needs the full season classes, which the
// header just forward-declares.
SeasonStopwatch* bossTrigger::stopwatch() const { return sw.get(); }
SeasonStopwatch* soldierTrigger::stopwatch() const { return sw.get(); }
SeasonStopwatch* sovalyeTrigger::stopwatch() const { return sw.get(); }

}  // namespace sr
