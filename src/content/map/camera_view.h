#pragma once
#include <optional>
#include <string>

namespace sr::camera_view {

// What the camera shows of a level, for the checker. Its follow holds the view's centre the
// map's `cameraOffsetY` above the hacker's centre, but within the band of cameraController,
// and the view is kHeight units high (the world painter's view).
inline constexpr float kHeight = 18;
// How far a shake, with its tilt at the view's corners, moves the view's edges at most.
inline constexpr float kShakeReach = 0.7f;
// How high a jump lifts the hacker's feet from flat ground, at the most (a test measures it).
inline constexpr float kJumpRise = 4;
// Ground the view shows under the hacker's feet, at the least.
inline constexpr float kGroundShown = 1;

// Where the view's centre stands while the hacker's feet are at `feet`.
float centreFor(float feet, float offsetY);
// The bottom of the lowest view and the top of the highest, a shake included: ground and
// water fill reach below the one, and a wall whose top is above the other rises out of sight.
float lowestBottom();
float highestTop();
// The highest surface from which the hacker's jump stays in the highest view.
float highestStand();

// What is wrong with a surface at height `top` for the hacker to stand on: whether it is too
// high (or else too low), and a text to follow one that names it and its height ("is too high
// for the camera: ..."). Nothing when the camera shows him there whole, with room above for a
// jump and ground under his feet.
struct StandingProblem {
    bool tooHigh;
    std::string text;
};
std::optional<StandingProblem> standingProblem(float top, float offsetY);

}  // namespace sr::camera_view
