/*
 * Runs cameraShake on a camera in a test scene and checks the shake's countdown against what the
 * camera really does. startShake sets a length and a power; from then on each unpaused step lowers
 * the time left, the power and the tilt together, and moves and turns the camera within those
 * limits. The option tests record a whole shake frame by frame and compare it with one recorded at
 * full strength, which works only because every rig starts from the same random numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camera/camera_shake.h"
#include "harness/test_game.h"

namespace sr {
namespace {

constexpr float dt = test::TestGame::kFrame;

// The option is stored before ready(), so it is in place however early the component reads it. The
// extra step gets the set-up frame out of the way, so that tests count frames from a camera
// already running.
struct ShakeRig {
    test::TestGame t;
    Object& camera = t.scene().create("camera");
    cameraShake& shake = camera.add<cameraShake>();

    // `shakeChoice`: the stored screen-shake option, none when negative.
    explicit ShakeRig(int shakeChoice = -1) {
        if (shakeChoice >= 0) t.prefs.set("shake", shakeChoice);
        t.ready();
        t.step();
    }
};

struct ShakeCase {
    float length;
    float power;
    // Equals power / length, so the power reaches zero just as the time runs out: 0.4 / 0.8 = 0.5
    // and 0.8 / 1.2 = 2 / 3.
    float fadeRate;
};

class ShakeDecay : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(ShakeDecay, PowerAndTiltFallLinearlyForTheLengthThenTheCameraRests) {
    const auto c = GetParam();
    ShakeRig rig;
    rig.shake.startShake(c.length, c.power);
    EXPECT_FLOAT_EQ(rig.shake.fadeRate(), c.fadeRate);
    // The tilt limit is 7.5 degrees per unit of power, 3 degrees for a power of 0.4, and it fades
    // at 7.5 times the power's rate so that both end together.
    EXPECT_FLOAT_EQ(rig.shake.tilt(), c.power * 7.5f);

    Vec3 last = rig.camera.position();
    int frames = 0;
    while (rig.shake.timeRemaining() > 0) {
        const float powerBefore = rig.shake.power();
        rig.t.step();
        ++frames;
        const Vec3 p = rig.camera.position();
        // The jitter is measured from the previous frame's position, not from where the shake
        // began. Its limit is the power before the step, because the power read afterwards has
        // already fallen.
        EXPECT_LE(std::abs(p.x - last.x), powerBefore + 1e-6f);
        EXPECT_LE(std::abs(p.y - last.y), powerBefore + 1e-6f);
        EXPECT_LE(std::abs(rig.camera.rotation()), rig.shake.tilt() + 1e-4f);
        EXPECT_NEAR(rig.shake.power(), std::max(0.0f, c.power - c.fadeRate * static_cast<float>(frames) * dt), 1e-4);
        EXPECT_NEAR(rig.shake.tilt(),
                    std::max(0.0f, c.power * 7.5f - c.fadeRate * 7.5f * static_cast<float>(frames) * dt), 1e-3);
        last = p;
    }
    // A last partial frame counts as a whole one, hence the ceil. Taking off 1e-3 first keeps a
    // rounding error just above a whole number of frames from adding one more.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(c.length / dt - 1e-3f)));
    EXPECT_NEAR(rig.shake.power(), 0, 1e-4);

    // The camera is not brought back to its starting point: it stays where the last jitter left
    // it, and only the tilt returns to zero.
    rig.t.step(5);
    EXPECT_EQ(rig.camera.position(), last);
    EXPECT_NEAR(rig.camera.rotation(), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Callers, ShakeDecay,
                         ::testing::Values(ShakeCase{0.8f, 0.4f, 0.5f},        // enemy touch, boss
                                           ShakeCase{0.47f, 0.235f, 0.5f},     // shock hit
                                           ShakeCase{1.2f, 0.8f, 2.0f / 3}));  // police chaser

// The second shake is both shorter and weaker than what is left of the first, so keeping the
// larger value or adding the two would fail here.
TEST(CameraShake, ASecondShakeReplacesTheFirstOutright) {
    ShakeRig rig;
    rig.shake.startShake(1.2f, 0.8f);
    rig.t.step(20);
    rig.shake.startShake(0.47f, 0.235f);
    EXPECT_FLOAT_EQ(rig.shake.timeRemaining(), 0.47f);
    EXPECT_FLOAT_EQ(rig.shake.power(), 0.235f);
    EXPECT_FLOAT_EQ(rig.shake.fadeRate(), 0.5f);
    EXPECT_FLOAT_EQ(rig.shake.tilt(), 0.235f * 7.5f);
}

// With no shake running the rotation is still written as 0, so a turn given to this camera from
// elsewhere does not last past the next frame.
TEST(CameraShake, WithoutAShakeTheCameraStandsUpright) {
    ShakeRig rig;
    rig.camera.setRotation(10);
    rig.t.step();
    EXPECT_EQ(rig.camera.rotation(), 0);
}

// The key starts a shake of length 1 and power 3, so the fade rate is 3 and the tilt 3 * 7.5 =
// 22.5. The same step already counts as its first frame, which is why one dt is gone from each
// value.
TEST(CameraShake, KeyKStartsAHardShake) {
    ShakeRig rig;
    rig.t.game.input().press(Key::K);
    rig.t.step();
    rig.t.game.input().beginFrame();
    EXPECT_NEAR(rig.shake.timeRemaining(), 1 - dt, 1e-6);
    EXPECT_NEAR(rig.shake.power(), 3 - 3 * dt, 1e-5);
    EXPECT_NEAR(rig.shake.tilt(), 22.5f - 3 * 7.5f * dt, 1e-4);
}

// Paused in the middle of a shake: the camera stands exactly where it was, tilt included,
// and the shake goes on from there on resume.
TEST(CameraShake, PausedTimeFreezesTheShake) {
    ShakeRig rig;
    rig.shake.startShake(0.8f, 0.4f);
    rig.t.step(5);
    const float left = rig.shake.timeRemaining(), power = rig.shake.power();
    const Vec3 at = rig.camera.position();
    const float tilt = rig.camera.rotation();
    rig.t.game.time().setTimeScale(0);
    // Frames still run at time scale 0, only without time passing. A jitter applied per frame, or
    // the reset to upright, would move the camera here.
    rig.t.step(30);
    EXPECT_FLOAT_EQ(rig.shake.timeRemaining(), left);
    EXPECT_FLOAT_EQ(rig.shake.power(), power);
    EXPECT_EQ(rig.camera.position(), at);
    EXPECT_EQ(rig.camera.rotation(), tilt);

    rig.t.game.time().setTimeScale(1);
    rig.t.step();
    EXPECT_LT(rig.shake.timeRemaining(), left);
    EXPECT_NE(rig.camera.position(), at);
}

TEST(CameraShake, TheInstanceIsPublishedAtSetUpAndGoesWithTheCamera) {
    ShakeRig rig;
    EXPECT_EQ(cameraShake::instance.get(), &rig.shake);
    rig.t.scene().destroy(rig.camera);
    // Destruction takes effect during the step. After it rig.camera and rig.shake refer to objects
    // that are gone and must not be used; only the instance handle may still be asked.
    rig.t.step();
    EXPECT_FALSE(cameraShake::instance);
}

// What a police blow's shake did to the camera, frame by frame, and where it left the
// shake and the random numbers.
struct ShakeTrace {
    std::vector<Vec3> offsets;
    std::vector<float> tilts;
    float timeLeft = 0, power = 0, nextRandom = 0;
};

ShakeTrace traceShake(int shakeChoice) {
    ShakeRig rig(shakeChoice);
    const Vec3 start = rig.camera.position();
    rig.shake.startShake(1.2f, 0.8f);
    ShakeTrace trace;
    for (int i = 0; i < 90; ++i) {
        rig.t.step();
        trace.offsets.push_back(rig.camera.position() - start);
        trace.tilts.push_back(rig.camera.rotation());
    }
    trace.timeLeft = rig.shake.timeRemaining();
    trace.power = rig.shake.power();
    // Drawn after the last frame, so two traces agree on it only if their shakes drew equally many
    // random numbers.
    trace.nextRandom = rig.t.game.random().range(0.0f, 1.0f);
    return trace;
}

// The screen-shake option scales the jitter and the tilt the camera is given and nothing
// else: the shake runs its course and draws the same random numbers, so the rest of the
// level plays as at full strength. An index the option does not know reads as full.
TEST(CameraShake, TheShakeOptionScalesJitterAndTiltOnly) {
    const ShakeTrace full = traceShake(-1);
    struct Case {
        int choice;
        float scale;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0.5f}, Case{2, 0}, Case{7, 1}}) {
        SCOPED_TRACE("shake " + std::to_string(c.choice));
        const ShakeTrace t = traceShake(c.choice);
        ASSERT_EQ(t.offsets.size(), full.offsets.size());
        for (std::size_t i = 0; i < t.offsets.size(); ++i) {
            EXPECT_NEAR(t.offsets[i].x, full.offsets[i].x * c.scale, 1e-5f) << "frame " << i;
            EXPECT_NEAR(t.offsets[i].y, full.offsets[i].y * c.scale, 1e-5f) << "frame " << i;
            EXPECT_NEAR(t.tilts[i], full.tilts[i] * c.scale, 1e-4f) << "frame " << i;
        }
        // At full strength the traces must match exactly, not just within the tolerance: choice 7
        // has to behave as if no option were stored.
        if (c.scale == 1) {
            EXPECT_EQ(t.offsets, full.offsets);
            EXPECT_EQ(t.tilts, full.tilts);
        }
        EXPECT_EQ(t.timeLeft, full.timeLeft);
        EXPECT_EQ(t.power, full.power);
        EXPECT_EQ(t.nextRandom, full.nextRandom);
    }
    // If the full shake stood still, every scaled comparison above would pass as 0 = 0.
    EXPECT_GT(std::abs(full.offsets[10].x) + std::abs(full.tilts[10]), 0) << "the shake must show at full";
}

}  // namespace
}  // namespace sr
