#pragma once
#include "core/frame_animation.h"
#include "platform/behaviour.h"

namespace sr {

// A puff of dust: plays its frames once and removes its object.
class DustPuff : public Behaviour {
public:
    static constexpr float kPeriod = 0.06f;

    void frame() override;

    FrameAnimation puff;
};

}  // namespace sr
