/*
 * Answers only trigger contacts with the hacker; one behaviour moves it back, the other is spent
 * after one entry.
 */
#include "camera/level_triggers.h"

#include "core/tags.h"
#include "platform/scene.h"

namespace sr {

void blokScript::putBack(const Contact& c) {
    if (!c.trigger || c.other.tag != tags::hacker) return;
    // Tests the block's own x, not the hacker's: a block at -13 does nothing.
    if (object().position().x > kActiveUpToX) return;
    c.other.setPosition({kPutBackX, c.other.position().y, 0});
}

void evColuActiv::contactBegin(const Contact& c) {
    if (!c.trigger || c.other.tag != tags::hacker) return;
    if (evColu) evColu->setActive(true);
    scene().removeComponent(*this);
}

}  // namespace sr
