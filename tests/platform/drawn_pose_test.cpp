#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "harness/test_game.h"
#include "platform/behaviour.h"

namespace sr {
namespace {

// Moves its object in fixed steps only, as the physics does.
class StepMover : public Behaviour {
public:
    Vec2 perStep;
    float turnPerStep = 0;
    void fixedStep() override {
        object().setPosition(object().position() + Vec3{perStep.x, perStep.y, 0});
        object().setRotation(object().rotation() + turnPerStep);
    }
};

constexpr float kDisplayFrame = 1.0f / 60;  // not a whole number of 0.02 s steps

// Stepped at 50 Hz and drawn at 60 Hz, an object moving at a steady speed is drawn moving
// by the same distance every frame, one step behind where the game has it, and its child
// and its turn glide with it (across the 360 degree wrap too).
TEST(DrawnPose, SteadyMotionInFixedStepsIsDrawnSteadyAtAnyFrameRate) {
    test::TestGame t;
    Object& o = t.scene().create("mover");
    Object& child = t.scene().create("child", &o);
    child.setLocalPosition({1, 0, 0});
    auto& mover = o.add<StepMover>();
    mover.perStep = {0.1f, 0};
    mover.turnPerStep = 2;
    o.setRotation(300);
    t.ready();
    t.step(10, kDisplayFrame);
    Vec2 last = o.drawnPosition();
    float lastTurn = o.drawnRotation();
    for (int frame = 0; frame < 120; ++frame) {
        t.step(1, kDisplayFrame);
        const Vec2 drawn = o.drawnPosition();
        EXPECT_NEAR(drawn.x - last.x, 0.1f * kDisplayFrame / 0.02f, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(std::remainder(o.drawnRotation() - lastTurn, 360.0f), 2 * kDisplayFrame / 0.02f, 1e-2f)
            << "frame " << frame;
        EXPECT_LE(drawn.x, o.position().x);
        EXPECT_GE(drawn.x, o.position().x - 0.1f - 1e-4f);
        const Vec2 childDrawn = child.drawnPosition();
        const Vec2 expected = drawn + rotated({1, 0}, o.drawnRotation());
        EXPECT_NEAR(childDrawn.x, expected.x, 2e-3f);
        EXPECT_NEAR(childDrawn.y, expected.y, 2e-3f);
        last = drawn;
        lastTurn = o.drawnRotation();
    }
}

// Where blending would mislead, the object is drawn where it is: after a jump (a respawn),
// after a move outside the fixed steps, and at rest; a drawn place set for a frame holds
// until the next move.
TEST(DrawnPose, JumpsFrameMovesAndRestAreDrawnWhereTheObjectIs) {
    test::TestGame t;
    Object& o = t.scene().create("mover");
    auto& mover = o.add<StepMover>();
    mover.perStep = {0.1f, 0};
    t.ready();
    t.step(7, kDisplayFrame);
    ASSERT_NE(o.drawnPosition().x, o.position().x);

    mover.perStep = {5, 0};
    t.step(3, kDisplayFrame);
    EXPECT_EQ(o.drawnPosition().x, o.position().x) << "a jump";

    mover.perStep = {0.1f, 0};
    t.step(3, kDisplayFrame);
    o.setPosition(o.position() + Vec3{0, 1, 0});
    EXPECT_EQ(o.drawnPosition().x, o.position().x) << "moved after the step";
    EXPECT_EQ(o.drawnPosition().y, o.position().y);

    mover.perStep = {};
    t.step(3, kDisplayFrame);
    EXPECT_EQ(o.drawnPosition().x, o.position().x) << "at rest";

    o.setDrawnPosition({-3, 4});
    EXPECT_EQ(o.drawnPosition().x, -3);
    o.setPosition({1, 1, 0});
    EXPECT_EQ(o.drawnPosition().x, 1);
}

// An object destroyed in the step that moved it leaves nothing behind for the step's end.
TEST(DrawnPose, AnObjectDestroyedInTheStepThatMovedItIsForgotten) {
    test::TestGame t;
    Object& o = t.scene().create("mover");
    o.add<StepMover>().perStep = {0.1f, 0};
    class Destroyer : public Behaviour {
    public:
        void fixedStep() override { scene().destroy(object()); }
    };
    o.add<Destroyer>();
    t.ready();
    t.step(3, kDisplayFrame);
    EXPECT_EQ(t.scene().objectCount(), 0u);
}

}  // namespace
}  // namespace sr
