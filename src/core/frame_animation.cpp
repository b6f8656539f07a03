#include "core/frame_animation.h"

namespace sr {

const Sprite* FrameAnimation::tick(float elapsed, float period) {
    time += elapsed;
    if (!(time > period)) return nullptr;
    time = 0;
    if (sprites.empty()) return nullptr;
    // A list swapped for a shorter one must not leave the counter past its end.
    if (counter < 0 || static_cast<std::size_t>(counter) >= sprites.size()) counter = 0;
    const Sprite* shown = &sprites[static_cast<std::size_t>(counter)];
    ++counter;
    if (static_cast<std::size_t>(counter) == sprites.size()) counter = 0;
    return shown;
}

}  // namespace sr
