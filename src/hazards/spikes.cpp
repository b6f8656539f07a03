/*
 * Three separate spike behaviours: a strip that the police chaser disarms, a dropper that spawns
 * spikes on a timer, and a spike that removes itself on entering the hacker or the ground.
 */
#include "hazards/spikes.h"

#include "core/tags.h"
#include "platform/game.h"

namespace sr {

void diken_script::setup() { col = object().get<PolygonCollider>(); }

void diken_script::contactBegin(const Contact& c) {
    if (c.trigger && c.other.tag == tags::polis && col) col->setEnabled(false);
}

void zdikenatan::frame() {
    sayac += game().time().delta();
    if (!(sayac > kInterval)) return;
    if (diken) {
        Object& spike = scene().spawn(diken, object().position() + kDropOffset, 0);
        // The negative y scale is what turns the spike upside down.
        spike.setLocalScale(kSpikeScale);
    }
    sayac = 0;
}

void zhareketlidiken::contactBegin(const Contact& c) {
    if (c.trigger && (c.other.tag == tags::hacker || c.other.tag == tags::yer)) scene().destroy(object());
}

}  // namespace sr
