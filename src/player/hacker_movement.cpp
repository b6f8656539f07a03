// Running, jumping, ground and snag contacts, and the clamp against the camera's left edge.
#include "core/tags.h"
#include "platform/game.h"
#include "player/hacker_script.h"

namespace sr {

void hacker_script::kos() {
    if (takilma || can < 1 || !fizik) return;
    fizik->setVelocity({horizontal * kRunSpeed, fizik->velocity().y});
}

// A request made in the air stays pending and is served on the first frame after landing at
// which the body stands exactly still vertically.
void hacker_script::ziplamaIstegi() {
    if (!ziplamakontrol || btn != kJumpRequest || !fizik || fizik->velocity().y != 0) return;
    fizik->addForce({0, kJumpForce});
    if (ziplamases) ziplamases->play();
    ziplamakontrol = false;
    btn = kNoRequest;
}

// The camera does not scroll back, so the hacker may not fall behind its left edge.
void hacker_script::solKenarSiniri() {
    if (!kamera) return;
    const float kameraX = kamera->position().x;
    const Vec3 p = object().position();
    if (kameraX - p.x > kCameraLeftReach) object().setPosition({kameraX - kCameraLeftReach, p.y, p.z});
}

// Returns true when the contact was with ground, which ends its handling.
bool hacker_script::zeminTemasi(std::string_view tag) {
    if (tag == tags::yer) {
        if (fizik && fizik->velocity().x == 0) tozCikar(object().position());
        takilma = false;
    }
    if (!isHackerGround(tag)) return false;
    ziplamakontrol = true;
    // A touch too small to move anything; it wakes the body so that the landing settles.
    if (fizik) fizik->addForce({0, 0.00000001f});
    return true;
}

void hacker_script::tozCikar(Vec3 at) {
    if (dust) scene().spawn(dust, {at.x, at.y - 1.5f, at.z});
}

}  // namespace sr
