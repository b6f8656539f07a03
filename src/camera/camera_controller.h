#pragma once
#include <optional>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// Moves the camera towards its target each frame with critically damped smoothing. The
// smoothing time is `damping` frames' worth of frame time, so the camera catches up in a
// number of frames, whatever their length. Vertically it follows only within a band.
// The drawing's camera follows the target's drawn position with a smoother of its own, so it
// glides with the hacker between fixed steps while the game's camera, which the hacker's moves
// read, stays as it was.
class cameraController : public Behaviour {
public:
    // The single camera follow, published when its object is created.
    static inline Ref<cameraController> instance;

    static constexpr float kLowestY = -0.3f;
    static constexpr float kHighestY = 3;

    Ref<Object> target;  // the hacker; without one the camera stays where it is
    Vec3 offset;
    float damping = 1;

    void created() override;
    void frame() override;

    Vec3 smoothingVelocity() const { return velocity; }

private:
    Vec3 goalFor(Vec3 targetAt) const;

    Vec3 velocity;
    Vec3 drawn;
    Vec3 drawnVelocity;
    // The camera's transform version after this behaviour last placed it; anything else moving
    // it starts the drawn camera afresh from there.
    std::optional<unsigned> placedVersion;
};

}  // namespace sr
