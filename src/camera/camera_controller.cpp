/*
 * Runs two smoothers each frame, one for the object's position and one for its drawn position,
 * each with its own velocity.
 */
#include "camera/camera_controller.h"

#include <algorithm>

#include "camera/smooth_damp.h"
#include "platform/game.h"

namespace sr {

void cameraController::created() { instance = this; }

Vec3 cameraController::goalFor(Vec3 t) const {
    // Only y is clamped: with a zero offset, a target at y 5 gives 3 and one at y -2 gives -0.3.
    return {t.x + offset.x, std::clamp(t.y + offset.y, kLowestY, kHighestY), t.z + offset.z};
}

void cameraController::frame() {
    if (!target) return;
    if (placedVersion != object().transformVersion()) {
        drawn = object().position();
        drawnVelocity = velocity;
    }
    const float dt = game().time().delta();
    object().setPosition(smoothDamp(object().position(), goalFor(target->position()), velocity, damping * dt, dt));
    const Vec2 t = target->drawnPosition();
    drawn = smoothDamp(drawn, goalFor({t.x, t.y, target->position().z}), drawnVelocity, damping * dt, dt);
    object().setDrawnPosition(drawn.xy());
    // Read after both placements, so neither counts as an outside move on the next frame.
    placedVersion = object().transformVersion();
}

}  // namespace sr
