/*
 * Drives an ad from request to closing, with LocalAds, the AdPanel built on it and a listener as
 * the three moving parts. Each test calls show() on the ads, moves the panel's clock by hand with
 * advance(), and closes the ad by timeout or skip. No real time passes. The listener's log is
 * compared whole and in order, so a missing, repeated or misplaced callback fails the test.
 */
#include "platform/local/ad_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sr {
namespace {

struct RecordingListener : AdListener {
    std::vector<std::string> heard;
    void adShowStarted(const std::string& unit) override { heard.push_back("started " + unit); }
    void adShowFailed(const std::string& unit, const std::string&) override { heard.push_back("failed " + unit); }
    void adShowCompleted(const std::string& unit, AdShowResult result) override {
        // The inner parentheses matter: + binds tighter than ?:, so without them the unit would be
        // added to "unknown " alone.
        heard.push_back((result == AdShowResult::Completed ? "completed "
                         : result == AdShowResult::Skipped ? "skipped "
                                                           : "unknown ") +
                        unit);
    }
};

class AdPanelTest : public ::testing::Test {
protected:
    // With no latency the tests can expect the panel's state to be settled as soon as show()
    // returns, without a tick in between.
    void SetUp() override { ads.latency = 0; }
    LocalAds ads;
    // Declared after ads because members are built in order and the panel takes ads in its
    // constructor.
    AdPanel panel{ads};
    RecordingListener listener;
};

TEST_F(AdPanelTest, RunningOutTheCountdownCompletesTheAd) {
    ads.show("Rewarded_Android", &listener);
    ASSERT_TRUE(panel.open());
    panel.advance(0.5);
    EXPECT_EQ(panel.secondsLeft(), 5);
    // Together with the 0.5 before, this leaves 0.1 s: still open, and shown as 1 because seconds
    // are rounded up. The 0.2 below then passes the end.
    panel.advance(AdPanel::kLength - 0.6);
    EXPECT_TRUE(panel.open());
    EXPECT_EQ(panel.secondsLeft(), 1);
    panel.pointerDown({100, 100});  // outside the skip button
    panel.advance(0.2);
    EXPECT_FALSE(panel.open());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"started Rewarded_Android", "completed Rewarded_Android"}));
}

TEST_F(AdPanelTest, TheSkipButtonSkipsAndTheNextAdCountsAfresh) {
    ads.show("Interstitial_Android", &listener);
    panel.advance(3);
    panel.pointerDown(AdPanel::skipRect().centre());
    EXPECT_FALSE(panel.open());
    ads.show("Interstitial_Android", &listener);
    // If the first ad's 3 seconds were carried over, the total of 6 would run out the countdown
    // and the panel would be closed here.
    panel.advance(3);
    EXPECT_TRUE(panel.open());
    panel.skip();
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"started Interstitial_Android", "skipped Interstitial_Android",
                                        "started Interstitial_Android", "skipped Interstitial_Android"}));
}

TEST_F(AdPanelTest, AFailingAdNeverOpensThePanelAndReportsTheFailure) {
    ads.outcome = LocalAds::Outcome::Fail;
    ads.show("Rewarded_Android", &listener);
    EXPECT_FALSE(panel.open());
    // Time runs on past a whole ad's length so that a late opening or a second report would show
    // up in the log.
    ads.tick(0.1);
    panel.advance(AdPanel::kLength);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"failed Rewarded_Android"}));
}

}  // namespace
}  // namespace sr
