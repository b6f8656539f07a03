#include "camera/camera_controller.h"

#include <algorithm>

#include "camera/smooth_damp.h"
#include "platform/game.h"

namespace sr {

void cameraController::created() { instance = this; }

void cameraController::frame() {
    if (!target) return;
    const Vec3 t = target->position();
    const Vec3 goal{t.x + offset.x, std::clamp(t.y + offset.y, kLowestY, kHighestY), t.z + offset.z};
    const float dt = game().time().delta();
    object().setPosition(smoothDamp(object().position(), goal, velocity, damping * dt, dt));
}

}  // namespace sr
