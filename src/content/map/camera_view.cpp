/*
 * Works out where the view's centre stands for a given height of the hacker's feet, and from that
 * whether a surface keeps him in view. The outer limits of the view allow for a shake, while the
 * standing test uses the still view.
 */
#include "content/map/camera_view.h"

#include <algorithm>

#include "camera/camera_controller.h"
#include "content/map/map_shapes.h"
#include "content/prefabs/hacker_prefab.h"

namespace sr::camera_view {

namespace {
constexpr float kHalf = kHeight / 2;
}  // namespace

float centreFor(float feet, float offsetY) {
    // Half the capsule turns the feet's height into the hacker's own centre, to which the offset
    // is added; the clamp comes last so that no offset can push the view out of its band.
    return std::clamp(feet + kHackerCapsule.y / 2 + offsetY, cameraController::kLowestY, cameraController::kHighestY);
}

float lowestBottom() { return cameraController::kLowestY - kHalf - kShakeReach; }

float highestTop() { return cameraController::kHighestY + kHalf + kShakeReach; }

float highestStand() { return cameraController::kHighestY + kHalf - kHackerCapsule.y - kJumpRise; }

std::optional<StandingProblem> standingProblem(float top, float offsetY) {
    const float centre = centreFor(top, offsetY);
    const std::string band = "the camera's centre stays between y " + lengthText(cameraController::kLowestY) + " and " +
                             lengthText(cameraController::kHighestY) + ", the view is " + lengthText(kHeight) + " high";
    const float jumpTop = top + kHackerCapsule.y + kJumpRise;
    // Exact contact with the view's top still passes. This test comes first, so a surface that
    // fails both is reported as too high.
    if (jumpTop > centre + kHalf)
        return StandingProblem{true, "is too high for the camera: standing there, the hacker jumps his head to " +
                                         lengthText(jumpTop) + ", above the top of his view at " +
                                         lengthText(centre + kHalf) + " (" + band + "); expected a surface at y " +
                                         lengthText(highestStand()) + " or lower"};
    // With the centre at y 10 the view ends at 10 - 9 = 1, so a surface below y 2 is refused for
    // want of one unit of ground.
    if (top - kGroundShown < centre - kHalf)
        return StandingProblem{false, "is too low for the camera: standing there, the hacker's view ends at y " +
                                          lengthText(centre - kHalf) + " (" + band + "); expected a surface at y " +
                                          lengthText(centre - kHalf + kGroundShown) + " or higher"};
    return std::nullopt;
}

}  // namespace sr::camera_view
