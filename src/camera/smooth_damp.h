#pragma once
#include "platform/math.h"

namespace sr {

// Critically damped smoothing from `current` towards `goal` over `smoothTime` seconds, with
// no speed limit. `velocity` is the running state, kept by the caller between calls.
// An output that would pass the goal stops on it with zero velocity.
Vec3 smoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float dt);

}  // namespace sr
