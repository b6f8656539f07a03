/*
 * Shows the backdrop, skip button and first text from setup(), then lets frame() add the later
 * texts as the summed frame time passes each threshold. The timeout and the skip button both end
 * in bitir().
 */
#include "menu/anims.h"

#include "core/saved_keys.h"
#include "platform/game.h"

namespace sr {

namespace {
constexpr float kSecondText = 0.5f;
constexpr float kThirdText = 1.2f;
constexpr float kStoryLength = 6.0f;
}  // namespace

anims::anims() {
    expose("skipfonk", [this] { skipfonk(); });
}

bool anims::goruldu() const { return game().prefs().has(keys::ilkmi); }

void anims::setup() {
    if (goruldu()) return;
    arkaplan->setActive(true);
    skip->setActive(true);
    ilkyazi->setActive(true);
}

void anims::frame() {
    if (goruldu()) return;
    sayac += game().time().delta();
    if (sayac > kSecondText) ikinciyazi->setActive(true);
    if (sayac > kThirdText) ucuncuyazi->setActive(true);
    if (sayac > kStoryLength) bitir();
}

void anims::skipfonk() { bitir(); }

void anims::bitir() {
    ucuncuyazi->setActive(false);
    ikinciyazi->setActive(false);
    ilkyazi->setActive(false);
    arkaplan->setActive(false);
    skip->setActive(false);
    // Without this saved key, frame() would bring the later texts back on the next frame.
    game().prefs().set(keys::ilkmi, 1);
}

}  // namespace sr
