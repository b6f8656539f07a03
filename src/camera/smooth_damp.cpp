/*
 * Advances a critically damped spring by one time step, with a polynomial in place of the
 * exponential decay.
 */
#include "camera/smooth_damp.h"

#include <algorithm>

namespace sr {

namespace {

float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

Vec3 smoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is 0.
    const float T = std::max(smoothTime, 0.0001f);
    const float omega = 2 / T;
    const float x = omega * dt;
    // Approximates exp(-x): when dt equals the smoothing time, x is 2 and e is 1 / 6.8, about
    // 0.147 against the exact 0.135.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 d = current - goal;
    const Vec3 t = (velocity + d * omega) * dt;
    velocity = (velocity - t * omega) * e;
    Vec3 out = goal + (d + t) * e;
    // The product is positive when the output lies beyond the goal as seen from the start.
    if (dot(goal - current, out - goal) > 0) {
        out = goal;
        velocity = {};
    }
    return out;
}

}  // namespace sr
