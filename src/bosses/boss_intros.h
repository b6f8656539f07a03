#pragma once
#include "bosses/boss_intro.h"
#include "bosses/goblin_boss.h"
#include "bosses/soldier_boss.h"

namespace sr {

// The goblin's entrance.
class bossAnimScript final : public BossIntro {
public:
    static constexpr float kStopLine = 272.24f;
    bossAnimScript() : BossIntro(kStopLine) {}
    Ref<goblinBoss> bossScript;

protected:
    Behaviour* boss() const override { return bossScript.get(); }
};

// The soldier's entrance. The line lies just right of 243.55, so a soldier standing at
// 243.55 has already crossed it.
class soldierAnim final : public BossIntro {
public:
    static constexpr float kStopLine = 243.5501f;
    soldierAnim() : BossIntro(kStopLine) {}
    Ref<soldierBoss> bossScript;

protected:
    Behaviour* boss() const override { return bossScript.get(); }
};

// The knight's entrance.
class sovalyeAnim final : public BossIntro {
public:
    static constexpr float kStopLine = 318.18f;
    sovalyeAnim() : BossIntro(kStopLine) {}
    Ref<goblinBoss> bossScript;

protected:
    Behaviour* boss() const override { return bossScript.get(); }
};

}  // namespace sr
