#pragma once
#include "platform/behaviour.h"

namespace sr {

// Keeps its fireworks under the middle of the camera's view while they show, as a sky far off
// does, so the rockets go up and burst where the player looks, wherever the device stands
// and wherever the hacker runs.
class FireworksOverView final : public Behaviour {
public:
    void frame() override;
};

}  // namespace sr
