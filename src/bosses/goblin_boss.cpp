/*
 * Runs the shared boss fight on the fixed step instead of each frame.
 */
#include "bosses/goblin_boss.h"

#include "platform/game.h"

namespace sr {

void goblinBoss::fixedStep() { fightStep(game().time().delta()); }

}  // namespace sr
