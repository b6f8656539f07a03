/*
 * Checks that four tips appear one after another on the first play and hold a stopwatch back until
 * the last is closed, and that later plays show none and let it run at once. A stored preference,
 * set before ready(), tells the two apart. The rig leaves the tips inactive and the stopwatch
 * disabled, so whatever shows or runs was switched on by the controller.
 */
#include <gtest/gtest.h>

#include <functional>

#include "harness/test_game.h"
#include "level/stopwatch.h"
#include "level/tip_controller.h"

namespace sr {
namespace {

struct TipsRig {
    test::TestGame t;
    Ref<Object> tips[4];
    Object& watchObject = t.scene().create("stopwatch");
    stopWatch& watch = watchObject.add<stopWatch>();
    TipController& controller = t.scene().create("tips").add<TipController>();

    explicit TipsRig(bool seenBefore) {
        if (seenBefore) t.prefs.set("tipgoster", 1);
        watchObject.add<TextLabel>();
        watch.setEnabled(false);
        for (int i = 0; i < 4; ++i) {
            Object& tip = t.scene().create("tip" + std::to_string(i + 1));
            tip.setActive(false);
            tips[i] = tip;
        }
        controller.tip1 = tips[0];
        controller.tip2 = tips[1];
        controller.tip3 = tips[2];
        controller.tip4 = tips[3];
        controller.sw = watch;
        t.ready();
        t.step();
    }
    // Closing a tip destroys it, so the Ref is tested before it is followed.
    bool shown(int i) const { return tips[i] && tips[i]->activeSelf(); }
};

TEST(Tips, OnTheFirstPlayTheyHoldTheStopwatchUntilTheLastIsClosed) {
    TipsRig rig(false);
    EXPECT_EQ(rig.t.prefs.get("tipgoster"), 1);  // seen as soon as the first shows
    EXPECT_TRUE(rig.shown(0));
    EXPECT_FALSE(rig.shown(1));
    rig.t.stepSeconds(3);
    // Exactly 90, since a disabled watch counts nothing.
    EXPECT_EQ(rig.watch.remaining(), 90);

    TipController& c = rig.controller;
    // Closing tip i brings up tip i + 1; the fourth has no successor and is closed after the loop.
    const std::function<void()> close[3] = {[&] { c.tip1Kapat(); }, [&] { c.tip2Kapat(); }, [&] { c.tip3Kapat(); }};
    for (int i = 0; i < 3; ++i) {
        close[i]();
        rig.t.step();
        EXPECT_FALSE(rig.tips[i]);
        EXPECT_TRUE(rig.shown(i + 1));
        EXPECT_EQ(rig.watch.remaining(), 90);
    }
    rig.controller.tip4Kapat();
    rig.t.step();
    EXPECT_FALSE(rig.tips[3]);
    EXPECT_TRUE(rig.watch.enabled());
    rig.t.stepSeconds(1);
    EXPECT_LT(rig.watch.remaining(), 89.1f);
}

TEST(Tips, OnLaterPlaysNoTipShowsAndTheStopwatchRunsFromSetUp) {
    TipsRig rig(true);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(rig.shown(i));
    EXPECT_TRUE(rig.watch.enabled());
    EXPECT_LT(rig.watch.remaining(), 90);
    EXPECT_NE(rig.t.log.history().find("tipgoster 1"), std::string::npos);
}

TEST(Tips, TheCloseButtonsCallThemByName) {
    TipsRig rig(false);
    rig.controller.callByName("tip1Kapat");
    // No frame is stepped in between: the next tip shows within the call itself.
    EXPECT_TRUE(rig.shown(1));
}

}  // namespace
}  // namespace sr
