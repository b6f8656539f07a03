#pragma once
#include "camera/camera_shake.h"

namespace sr {

// Shakes the level's camera; a scene without a camera shake (a bare test scene) stays still.
inline void shakeCamera(float length, float power) {
    if (cameraShake* shake = cameraShake::instance.get()) shake->startShake(length, power);
}

}  // namespace sr
