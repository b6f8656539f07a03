/*
 * Checks how a camera closes in on its target, both through a cameraController in a test scene and
 * through smoothDamp called directly. FollowRig sets the controller up before the scene is made
 * ready; the tests then move the target and step frames. The one-frame tests pin the numbers of
 * the smoothing formula, while the 200-frame ones let the motion settle and check the goal itself:
 * target plus offset, with y held between -0.3 and 3.
 */
#include <gtest/gtest.h>

#include "camera/camera_controller.h"
#include "camera/smooth_damp.h"
#include "harness/test_game.h"

namespace sr {
namespace {

// t must stay the first member: the others are references into its scene, and members are built in
// the order they are declared. Target, damping and offset are set before ready(), so the
// controller has them from its first frame.
struct FollowRig {
    test::TestGame t;
    Object& target = t.scene().create("hacker");
    Object& camera = t.scene().create("camera");
    cameraController& follow = camera.add<cameraController>();

    explicit FollowRig(float damping, Vec3 offset = {}) {
        follow.target = target;
        follow.damping = damping;
        follow.offset = offset;
        t.ready();
    }
};

struct FirstFrameCase {
    float damping;
    float frameDelta;
    float expectedX;  // camera from 0 towards a target at 10, after one frame
};

class FollowFirstFrame : public ::testing::TestWithParam<FirstFrameCase> {};

// The smoothing constant is 2 / damping whatever the frame time: with damping 1 a frame
// covers 1 - 3 / 6.8 of the gap, with damping 2 it covers 1 - 2 / 2.715.
TEST_P(FollowFirstFrame, CoversTheSameShareOfTheGapWhateverTheFrameTime) {
    const auto c = GetParam();
    FollowRig rig(c.damping);
    rig.target.setPosition({10, 0, 0});
    rig.t.step(1, c.frameDelta);
    EXPECT_NEAR(rig.camera.position().x, c.expectedX, 1e-4);
}

// Damping 1 leaves the camera at 10 - 30 / 6.8 = 5.588, damping 2 at 10 - 20 / 2.715 = 2.634. Each
// damping runs at two frame times with one expected value, so a share that depended on the frame
// time would fail.
INSTANTIATE_TEST_SUITE_P(Damping, FollowFirstFrame,
                         ::testing::Values(FirstFrameCase{1, 1.0f / 62, 10 - 30 / 6.8f},
                                           FirstFrameCase{1, 1.0f / 30, 10 - 30 / 6.8f},
                                           FirstFrameCase{2, 1.0f / 62, 10 - 20 / 2.715f},
                                           FirstFrameCase{2, 0.1f, 10 - 20 / 2.715f}));

TEST(SmoothDamp, DampingOneGivesTheConstantsOneOverSixPointEight) {
    const float dt = 0.02f;
    Vec3 v;
    const Vec3 out = smoothDamp({0, 0, 0}, {10, 0, 0}, v, 1 * dt, dt);
    // omega = 2 / dt, x = 2, e = 1 / 6.8; t = omega * d * dt = -20.
    EXPECT_NEAR(out.x, 10 + (-10 - 20) / 6.8f, 1e-4);
    EXPECT_NEAR(v.x, (100.0f * 20) / 6.8f, 1e-2);
}

// omega = 2 / 0.02 = 100, so t = (10000 - 100 * 10) * 0.02 = 180 and the output would be 10 + (-10
// + 180) / 6.8 = 35, well past 10. The velocity is cleared too, or the next call would carry on
// past the goal.
TEST(SmoothDamp, AnOutputPastTheGoalStopsOnItWithNoVelocity) {
    Vec3 v{10000, 0, 0};
    const Vec3 out = smoothDamp({0, 0, 0}, {10, 0, 0}, v, 0.02f, 0.02f);
    EXPECT_EQ(out, (Vec3{10, 0, 0}));
    EXPECT_EQ(v, (Vec3{}));
}

// A smoothing time of 0 would make omega = 2 / T infinite, hence the floor.
TEST(SmoothDamp, AVeryShortSmoothingTimeIsHeldAtItsFloor) {
    Vec3 v;
    const Vec3 out = smoothDamp({0, 0, 0}, {1, 0, 0}, v, 0, 0.00005f);
    // T = 0.0001, so x = 1: the output covers 1 - 2 / 2.715 of the gap.
    EXPECT_NEAR(out.x, 1 - 2 / 2.715f, 1e-4);
}

struct BandCase {
    float targetY;
    float offsetY;
    float settledY;
};

class FollowVerticalBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(FollowVerticalBand, SettlesWithinTheBand) {
    const auto c = GetParam();
    FollowRig rig(1, {0, c.offsetY, 0});
    rig.target.setPosition({5, c.targetY, 0});
    rig.t.step(200);
    EXPECT_NEAR(rig.camera.position().y, c.settledY, 1e-4);
    EXPECT_NEAR(rig.camera.position().x, 5, 1e-4);
}

// The limits apply to the sum of target and offset: 2.5 + 1 = 3.5 settles at 3, and -0.5 + 0.3 =
// -0.2 stays, although -0.5 alone is below the band.
INSTANTIATE_TEST_SUITE_P(Heights, FollowVerticalBand,
                         ::testing::Values(BandCase{10, 0, 3}, BandCase{2.5f, 1, 3}, BandCase{2.9f, 0, 2.9f},
                                           BandCase{-5, 0, -0.3f}, BandCase{-0.5f, 0.3f, -0.2f},
                                           BandCase{0, -0.5f, -0.3f}));

TEST(CameraFollow, WithoutATargetTheCameraStays) {
    test::TestGame t;
    Object& camera = t.scene().create("camera");
    camera.setPosition({3, 1, -10});
    camera.add<cameraController>();
    t.ready();
    t.step(10);
    EXPECT_EQ(camera.position(), (Vec3{3, 1, -10}));
}

TEST(CameraFollow, TheOffsetIsAddedToTheTarget) {
    FollowRig rig(1, {4, 1, -10});
    rig.target.setPosition({20, 0.5f, 0});
    rig.t.step(200);
    EXPECT_NEAR(rig.camera.position().x, 24, 1e-4);
    EXPECT_NEAR(rig.camera.position().y, 1.5f, 1e-4);
    EXPECT_NEAR(rig.camera.position().z, -10, 1e-4);
}

TEST(CameraFollow, PublishesItsInstanceWhenCreated) {
    FollowRig rig(1);
    EXPECT_EQ(cameraController::instance.get(), &rig.follow);
}

}  // namespace
}  // namespace sr
