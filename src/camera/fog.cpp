/*
 * Sets the fog's x from the hacker's each frame, with z held at 0.
 */
#include "camera/fog.h"

namespace sr {

void sis::frame() {
    if (!hacker) return;
    object().setPosition({hacker->position().x + 1, object().position().y, 0});
}

}  // namespace sr
