#include "bosses/goblin_boss.h"

#include "platform/game.h"

namespace sr {

void goblinBoss::fixedStep() { dovus(game().time().delta()); }

}  // namespace sr
