/*
 * Animates glow pictures frame by frame: one behaviour swings an alpha on a looping clock, the
 * other polls the goal device and switches from standing effects to a one-time flash.
 */
#include "content/prefabs/glow_effects.h"

#include <cmath>

#include "ending/goal_device.h"
#include "platform/game.h"
#include "platform/object.h"

namespace sr {

namespace {
constexpr float kTurn = 6.2831853f;
}  // namespace

void GlowPulse::frame() {
    auto* drawer = object().get<SpriteDrawer>();
    if (!drawer || period <= 0) return;
    // Wrapping keeps the clock below one period. With low 0.55, high 1 and period 1.6, alpha
    // starts at 0.775 and peaks at 0.4 s.
    clock_ = std::fmod(clock_ + game().time().delta(), period);
    const float wave = 0.5f + 0.5f * std::sin(clock_ / period * kTurn);
    drawer->tint.a = low + (high - low) * wave;
}

void DeviceGlow::frame() {
    if (!device) return;
    const bool standing = !device->completing();
    if (halo) halo->visible = standing;
    if (sparkles) sparkles->playing = standing;
    if (standing) return;
    if (flashTime_ < 0) {
        flashTime_ = 0;
        if (burst) burst->emit(kBurstSparks);
    } else {
        flashTime_ += game().time().delta();
    }
    if (!flash) return;
    // At 0.25 s t is 0.5: alpha 0.5, scale 2.
    const float t = flashTime_ / kFlashSeconds;
    flash->visible = t < 1;
    flash->tint.a = 1 - t;
    const float size = 1 + kFlashGrowth * t;
    flash->object().setLocalScale({size, size, 1});
}

}  // namespace sr
