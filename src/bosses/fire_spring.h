#pragma once
#include "core/frame_animation.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace sr {

// Loops the frames of a user-interface picture (the flames beside the boss bar).
class fireSpring : public Behaviour {
public:
    static constexpr float kPeriod = 0.075f;

    FrameAnimation anim;  // its frames (sprites from the scene)

    void setup() override;
    void frame() override;

private:
    Ref<Image> gorunum;
};

}  // namespace sr
