/*
 * Steps small scenes frame by frame and checks the texts that two loading animations write into a
 * label, then the moments at which a short-lived object and the text it points at disappear. The
 * label tests share a helper that records the label after each frame, so an expected list reads as
 * one entry per frame. Components and their fields are set up before ready(), and only then does
 * time advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/test_game.h"
#include "level/loading_labels.h"
#include "level/short_texts.h"

namespace sr {
namespace {

std::vector<std::string> ticks(test::TestGame& t, const TextLabel& label, int frames, float dt) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        t.step(1, dt);
        seen.push_back(label.text);
    }
    return seen;
}

TEST(LoadingLabel, StartsAsLoadingAndCyclesZeroToThreeDots) {
    test::TestGame t;
    Object& o = t.scene().create("label");
    auto& label = o.add<TextLabel>();
    label.text = "wait";
    o.add<loading>();
    t.ready();
    // A step of 0.25 s is longer than the 0.2 s tick, so each frame makes one change.
    EXPECT_EQ(ticks(t, label, 5, 0.25f),
              (std::vector<std::string>{"LOADING.", "LOADING..", "LOADING...", "LOADING", "LOADING."}));
}

TEST(LoadingLabel, TicksOnlyPastTheTick) {
    test::TestGame t;
    Object& o = t.scene().create("label");
    auto& label = o.add<TextLabel>();
    o.add<loading>();
    t.ready();
    EXPECT_EQ(ticks(t, label, 2, 0.1f), (std::vector<std::string>{"LOADING", "LOADING"}));  // 0.2 is not past 0.2
    EXPECT_EQ(ticks(t, label, 1, 0.1f), (std::vector<std::string>{"LOADING."}));
}

TEST(LoadingsLabel, KeepsTheScenesTextAndStartsAgainEveryFourthTickWhateverItsLength) {
    test::TestGame t;
    auto& label = t.scene().create("label").add<TextLabel>();
    label.text = "PLEASE WAIT";
    t.scene().create("animator").add<loadings>().loadingy = label;
    t.ready();
    // The first three ticks only append to the scene's text; the fourth overwrites it, so those
    // words never return.
    EXPECT_EQ(ticks(t, label, 8, 0.25f),
              (std::vector<std::string>{"PLEASE WAIT.", "PLEASE WAIT..", "PLEASE WAIT...", "LOADING", "LOADING.",
                                        "LOADING..", "LOADING...", "LOADING"}));
}

TEST(ShortLivedText, GoesAfterPointFourSecondsAndItsTextAfterOne) {
    test::TestGame t;
    Object& text = t.scene().create("text");
    Object& own = t.scene().create("yazi");
    own.add<yazi>().yazit = text;
    // A Ref turns false once its object is destroyed, so it can still be asked after the object
    // has gone.
    Ref<Object> textRef(text), ownRef(own);
    t.ready();
    // The running totals are 0.38, 0.43, 0.93 and 1.03 s, a pair on either side of each limit.
    t.stepSeconds(0.38f);
    EXPECT_TRUE(ownRef);
    t.stepSeconds(0.05f);
    EXPECT_FALSE(ownRef);
    t.stepSeconds(0.5f);
    EXPECT_TRUE(textRef);
    t.stepSeconds(0.1f);
    EXPECT_FALSE(textRef);
}

}  // namespace
}  // namespace sr
