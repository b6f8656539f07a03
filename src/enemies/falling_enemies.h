#pragma once
#include "enemies/walking_enemy.h"

namespace sr {

// The four members that tilt and fall when they die. Their values are in walker_traits.h.

// Walks left first; its walk list's fifth sprite (index 4) is also its death pose.
class toprakadam_s final : public WalkingEnemy {
public:
    static constexpr std::size_t kDeathPose = 4;
    toprakadam_s() : WalkingEnemy(walkers::toprakadam) {}

    FrameAnimation anim;
    bool& bikere = killUncounted;

private:
    FrameAnimation* walkLoop() override { return &anim; }
    void deathPose(float) override;
};

// The fast one, without frame animation. Only its receiver counts its kill.
class uzayli_s final : public WalkingEnemy {
public:
    uzayli_s() : WalkingEnemy(walkers::uzayli) {}

    bool& bikere = killUncounted;
};

// Walks left first and loops its death frames while it falls.
class yesilcanavar_script final : public WalkingEnemy {
public:
    static constexpr float kDeathPeriod = 0.15f;
    yesilcanavar_script() : WalkingEnemy(walkers::yesilcanavar) {}

    FrameAnimation yurumeanim;
    FrameAnimation olmeanim;
    bool& bikere = killUncounted;

private:
    FrameAnimation* walkLoop() override { return &yurumeanim; }
    void deathPose(float dt) override;
};

// Stands where it is, loops its idle frames and ignores turn markers; index 4 of its list
// is its death pose.
class etyiyen_script final : public WalkingEnemy {
public:
    static constexpr std::size_t kDeathPose = 4;
    etyiyen_script() : WalkingEnemy(walkers::etyiyen) {}

    FrameAnimation anim;
    bool& bikere = killUncounted;

private:
    FrameAnimation* walkLoop() override { return &anim; }
    void deathPose(float) override;
};

}  // namespace sr
