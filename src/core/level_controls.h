#pragma once
#include <array>

#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// The six on-screen control buttons of a level, built once with its display. The hacker,
// the pause controller, the goal devices and the police each keep them under their own
// field names (`keepControls`).
struct LevelControls {
    Ref<Object> left, right, jump, shock, pause, music;

    // The six in the order above.
    std::array<Ref<Object>, 6> all() const { return {left, right, jump, shock, pause, music}; }
};

}  // namespace sr
