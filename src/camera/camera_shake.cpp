#include "camera/camera_shake.h"

#include <algorithm>

#include "core/comfort_options.h"
#include "platform/game.h"

namespace sr {

namespace {

float towardsZero(float value, float maxDelta) {
    if (value > 0) return std::max(value - maxDelta, 0.0f);
    return std::min(value + maxDelta, 0.0f);
}

}  // namespace

void cameraShake::startShake(float length, float power) {
    shakeTimeRemaining = length;
    shakePower = power;
    shakeFadeTime = power / length;
    shakeRotation = power * rotationMultiplier;
}

void cameraShake::setup() {
    instance = this;
    strength = comfort::shake.chosen(game().prefs());
}

// K shakes the camera hard, for trying shakes out at a desk.
void cameraShake::frame() {
    if (!game().input().keyWentDown(Key::K)) return;
    shakeFadeTime = 3;
    shakeTimeRemaining = 1;
    shakePower = 3;
    shakeRotation = 3 * rotationMultiplier;
}

void cameraShake::afterFrame() {
    const float dt = game().time().delta();
    // Paused, or the window out of focus: the camera holds still, jitter and tilt as they are.
    if (dt == 0) return;
    Random& random = game().random();
    if (shakeTimeRemaining > 0) {
        shakeTimeRemaining -= dt;
        const float r1 = random.range(-1.0f, 1.0f);
        const float r2 = random.range(-1.0f, 1.0f);
        object().setPosition(object().position() + Vec3{r1 * shakePower * strength, r2 * shakePower * strength, 0});
        shakePower = towardsZero(shakePower, shakeFadeTime * dt);
        shakeRotation = towardsZero(shakeRotation, shakeFadeTime * rotationMultiplier * dt);
    }
    object().setRotation(shakeRotation * random.range(-1.0f, 1.0f) * strength);
}

}  // namespace sr
