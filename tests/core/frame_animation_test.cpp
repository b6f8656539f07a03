#include "core/frame_animation.h"

#include <gtest/gtest.h>

#include "platform/sprite.h"
#include "platform/ui.h"

namespace sr {
namespace {

FrameAnimation threeFrames() { return FrameAnimation{{{"a"}, {"b"}, {"c"}}}; }

TEST(FrameAnimation, ShowsOnlyWhenTheAccumulatorIsStrictlyAboveThePeriod) {
    FrameAnimation anim = threeFrames();
    SpriteDrawer drawer;
    EXPECT_FALSE(anim.advance(drawer, 0.05f, 0.05f));  // equal is not above
    EXPECT_TRUE(drawer.sprite.empty());
    EXPECT_TRUE(anim.advance(drawer, 0.01f, 0.05f));
    EXPECT_EQ(drawer.sprite.name, "a");
    EXPECT_EQ(anim.counter, 1);
    EXPECT_EQ(anim.time, 0);  // time beyond the period is dropped
}

TEST(FrameAnimation, LoopsAndWrapsTheCounter) {
    FrameAnimation anim = threeFrames();
    SpriteDrawer drawer;
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        anim.advance(drawer, 1, 0.5f);
        shown += drawer.sprite.name;
    }
    EXPECT_EQ(shown, "abca");
    EXPECT_EQ(anim.counter, 1);
}

// In fixed steps of 0.02 a period of 0.05 takes three steps, 0.035 two and 0.06 four: three
// steps add up to exactly 0.06f, which is not above it.
TEST(FrameAnimation, InFixedStepsThePeriodRoundsUpToWholeSteps) {
    struct Case {
        float period;
        int steps;
    };
    for (Case c : {Case{0.05f, 3}, Case{0.035f, 2}, Case{0.06f, 4}}) {
        FrameAnimation anim = threeFrames();
        SpriteDrawer drawer;
        int steps = 0;
        while (!anim.advance(drawer, 0.02f, c.period)) ++steps;
        EXPECT_EQ(steps + 1, c.steps) << "period " << c.period;
    }
}

TEST(FrameAnimation, OnePassEndsOnTheLastSpriteAndLeavesItShown) {
    FrameAnimation anim = threeFrames();
    Image image;  // UI images animate the same way
    std::vector<bool> ends;
    for (int i = 0; i < 3; ++i) ends.push_back(anim.advanceOnce(image, 1, 0.5f));
    EXPECT_EQ(ends, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(image.sprite.name, "c");
    EXPECT_EQ(anim.counter, 0);
}

TEST(FrameAnimation, FixedPoseShowsTheSameSpriteEveryCall) {
    FrameAnimation anim = threeFrames();
    SpriteDrawer drawer;
    anim.showPose(drawer, 1);
    anim.showPose(drawer, 1);
    EXPECT_EQ(drawer.sprite.name, "b");
    EXPECT_EQ(anim.counter, 0);
    anim.showPose(drawer, 7);  // out of range shows nothing new
    EXPECT_EQ(drawer.sprite.name, "b");
}

TEST(FrameAnimation, EmptyOrShrunkListsNeverReadOutOfRange) {
    FrameAnimation empty;
    SpriteDrawer drawer;
    EXPECT_FALSE(empty.advance(drawer, 1, 0.5f));
    FrameAnimation anim = threeFrames();
    anim.counter = 2;
    anim.sprites.resize(1);
    EXPECT_TRUE(anim.advance(drawer, 1, 0.5f));
    EXPECT_EQ(drawer.sprite.name, "a");
}

}  // namespace
}  // namespace sr
