/*
 * Adds to the waypoint movers what their riders and listeners notice: platform and lift push a
 * touching hacker along for as long as contact lasts, and the snowball sounds by distance. The
 * push follows `denemeyon`, not the mover's actual motion.
 */
#include "hazards/movers.h"

#include "core/sound_switch.h"
#include "core/tags.h"
#include "platform/game.h"
#include "player/hacker_script.h"

namespace sr {

namespace {
void carry(const Contact& c, Vec3 by) {
    if (c.trigger || c.other.tag != tags::hacker) return;
    c.other.setPosition(c.other.position() + by);
}
}  // namespace

void hareketliyer_script::contactPersist(const Contact& c) {
    // At 5 units per second, a 0.02 s step carries the hacker 0.1.
    const float step = kCarrySpeed * game().time().delta();
    carry(c, {denemeyon >= 1 ? -step : step, 0, 0});
}

void yukariassahareketliyer::contactPersist(const Contact& c) {
    const float step = kCarrySpeed * game().time().delta();
    carry(c, {0, denemeyon >= 1 ? -step : step, 0});
}

void karkursun::setup() {
    WaypointMover::setup();
    ses = object().get<AudioSource>();
}

void karkursun::frame() {
    if (!ses || !script || !hacker) return;
    // The difference is signed, so a hacker to the right never sets it off.
    if (script->can > 0 && object().position().x - hacker->position().x > kHearingReach) ses->play();
}

void kursunses::setup() {
    ses = object().get<AudioSource>();
    if (ses) muteWhenSoundOff(*ses, game().prefs());
}

}  // namespace sr
