#pragma once
#include "core/frame_animation.h"
#include "platform/behaviour.h"
#include "platform/ui.h"

namespace sr {

// The butterfly of the main menu: its flight loops in its own image for as long as the menu shows.
class kelebekAnaMenu : public Behaviour {
public:
    static constexpr float kPeriod = 0.06f;

    // The flight's sprites, with its time accumulator and frame counter.
    FrameAnimation sa;

    void setup() override;
    void frame() override;

private:
    Image* kelebek = nullptr;
};

}  // namespace sr
