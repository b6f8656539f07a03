/*
 * Requests delayed destruction of `yazit` and of its own object on each frame.
 */
#include "level/short_texts.h"

#include "platform/scene.h"

namespace sr {

void yazi::frame() {
    if (yazit) scene().destroy(*yazit, kTextLifetime);
    scene().destroy(object(), kOwnLifetime);
}

}  // namespace sr
