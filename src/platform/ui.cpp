/*
 * Turns presses and releases into observer and handler calls, with held_ making a repeated press
 * or a stray release do nothing.
 */
#include "platform/ui.h"

#include "platform/game.h"

namespace sr {

void Button::press() {
    if (!interactable || held_) return;
    held_ = true;
    if (auto& observe = scene().game().buttonObserver) observe(name, true);
    // Loops over a copy, so a handler may change the list.
    for (auto& h : std::vector<std::function<void()>>(onPress)) h();
}

void Button::release() {
    if (!held_) return;
    held_ = false;
    if (auto& observe = scene().game().buttonObserver) observe(name, false);
    // A button disabled while held is still released and reported, but its handlers stay silent.
    if (!interactable) return;
    for (auto& h : std::vector<std::function<void()>>(onRelease)) h();
}

}  // namespace sr
