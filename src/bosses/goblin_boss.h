#pragma once
#include "bosses/boss_combat.h"

namespace sr {

// The goblin of spring and the knight of winter: the same fight with other frames and
// damage. It runs each fixed step; the scene holds it disabled until its intro ends.
class goblinBoss final : public BossCombat {
public:
    void fixedStep() override;
};

}  // namespace sr
