#pragma once
#include "core/frame_animation.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/sprite.h"

namespace sr {

// Plays the hacker's idle loop, in frame time, while a boss intro has taken the controller
// off; the intro switches it on and off.
class hackerIdle : public Behaviour {
public:
    static constexpr float kPeriod = 0.05f;

    void setup() override;
    void frame() override;

    FrameAnimation beklemeanim;  // sprites from the scene

private:
    Ref<SpriteDrawer> gorunum;
};

}  // namespace sr
