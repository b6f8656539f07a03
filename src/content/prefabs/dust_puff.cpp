/*
 * Steps a dust puff's frames and destroys its object once they have run through, or at once if the
 * object has no drawer.
 */
#include "content/prefabs/dust_puff.h"

#include "platform/game.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace sr {

void DustPuff::frame() {
    auto* drawer = object().get<SpriteDrawer>();
    if (!drawer || puff.advanceOnce(*drawer, game().time().delta(), kPeriod)) scene().destroy(object());
}

}  // namespace sr
