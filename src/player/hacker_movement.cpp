// Running, jumping, ground and snag contacts, and the clamp against the camera's left edge.
#include "core/tags.h"
#include "platform/game.h"
#include "player/hacker_script.h"

namespace sr {

namespace {
// Longest a snag holds the hacker: against a block it walked into, or in mud it dropped into
// standing still, nothing else would ever let it go.
constexpr float kLongestSnag = 1;
}  // namespace

void hacker_script::runStep() {
    if (takilma || can < 1 || !fizik) return;
    fizik->setVelocity({horizontal * kRunSpeed, fizik->velocity().y});
}

// A request made in the air stays pending and is served on the first frame after landing at
// which the body stands exactly still vertically.
void hacker_script::serveJumpRequest() {
    if (!ziplamakontrol || btn != kJumpRequest || !fizik || fizik->velocity().y != 0) return;
    fizik->addForce({0, kJumpForce});
    if (ziplamases) ziplamases->play();
    ziplamakontrol = false;
    btn = kNoRequest;
}

// The camera leads the hacker and follows it back only with a lag, so the hacker may not
// fall behind its left edge.
void hacker_script::keepInsideLeftEdge() {
    if (!kamera) return;
    const float kameraX = kamera->position().x;
    const Vec3 p = object().position();
    if (kameraX - p.x > kCameraLeftReach) object().setPosition({kameraX - kCameraLeftReach, p.y, p.z});
}

// Returns true when the contact was with ground, which ends its handling.
bool hacker_script::groundContact(std::string_view tag) {
    if (tag == tags::yer && fizik && fizik->velocity().x == 0) raiseDust(object().position());
    if (!isHackerGround(tag)) return false;
    // Any ground ends a snag: one caught in the air must not outlast the landing on a stone.
    endSnag();
    ziplamakontrol = true;
    // A touch too small to move anything; it wakes the body so that the landing settles.
    if (fizik) fizik->addForce({0, 0.00000001f});
    return true;
}

void hacker_script::snag() {
    takilmaDegdi = true;
    if (!takilmaTukendi) takilma = true;
}

void hacker_script::endSnag() {
    takilma = false;
    takilmasayac = 0;
}

// Runs before the physics step, so `takilmaDegdi` tells of the step before.
void hacker_script::timeSnag(float dt) {
    if (!takilmaDegdi) takilmaTukendi = false;
    takilmaDegdi = false;
    if (!takilma) return;
    takilmasayac += dt;
    if (takilmasayac > kLongestSnag) {
        endSnag();
        takilmaTukendi = true;
    }
}

void hacker_script::raiseDust(Vec3 at) {
    if (dust) scene().spawn(dust, {at.x, at.y - 1.5f, at.z});
}

}  // namespace sr
