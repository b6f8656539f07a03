/*
 * Checks on which level a completed device shows an ad, how often, and what it asks of the ad
 * service. The first tests complete whole levels against the test game's local ads and count the
 * shows. The last one puts a recording service in its place and gives the service's answers by
 * hand, so the order of initialise, load, show and forget can be read as a list of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/goal_device_prefab.h"
#include "ending/goal_scene.h"
#include "platform/local/headless_device.h"

namespace sr {
namespace {

using test::GoalScene;

// Four seconds carry the completion past the panel at 3 s, and the 50 further calls of bitir()
// prove that repeats show nothing more. The result is the game's total so far, not the number for
// this completion.
int completeAndCountShows(GoalScene& g) {
    g.game().step();
    g.device().bitir();
    g.game().stepSeconds(4);
    for (int i = 0; i < 50; ++i) {
        g.device().bitir();
        g.game().step();
    }
    return g.game().ads.showCount();
}

TEST(InterstitialAd, ShowsOnceOnLevel9AndNotOnLevel10) {
    GoalScene nine(9);
    EXPECT_EQ(completeAndCountShows(nine), 1);
    EXPECT_FALSE(nine.goal().adMayShow());
    GoalScene ten(10);
    EXPECT_EQ(completeAndCountShows(ten), 0);
}

TEST(InterstitialAd, ComesAgainWhenLevel9IsPlayedAgain) {
    GoalScene g(9);
    EXPECT_EQ(completeAndCountShows(g), 1);
    g.level.restart();
    // The restart keeps the same game and its counter, so one show before and one after make 2.
    EXPECT_EQ(completeAndCountShows(g), 2);
}

TEST(InterstitialAd, NeverHoldsUpTheCompletion) {
    GoalScene g(9);
    g.game().ads.outcome = LocalAds::Outcome::Fail;
    g.game().ads.failInitialisation = true;
    g.game().ads.failLoad = true;
    completeAndCountShows(g);
    EXPECT_TRUE(g.goal().denemeler->activeSelf());
}

// Remembers what the device asked for; the test plays the network's answers.
class RecordingAds : public AdService {
public:
    void initialise(const std::string& gameId, bool testMode, AdListener* l) override {
        // The suffix is added only in test mode, so an exact match of the recorded text also
        // proves that test mode is off.
        calls.push_back("initialise " + gameId + (testMode ? " test" : ""));
        listener = l;
    }
    // Never ready, so a load recorded at creation shows that the device does not wait for the
    // service.
    bool initialised() const override { return false; }
    void load(const std::string& unit, AdListener*) override { calls.push_back("load " + unit); }
    void show(const std::string& unit, AdListener*) override { calls.push_back("show " + unit); }
    void forget(AdListener* l) override { forgotten.push_back(l); }
    void tick(double) override {}

    std::vector<std::string> calls;
    AdListener* listener = nullptr;
    std::vector<AdListener*> forgotten;
};

TEST(InterstitialAd, LoadsAtCreationWhenReadyAndAfterEachShow) {
    // The services are declared before the game that uses them, so they are destroyed after it.
    Log log;
    log.setQuiet(true);
    PrefsStore prefs;
    HeadlessDevice device{log};
    RecordingAds ads;
    Game game{GameServices{prefs, log, device, ads}, 1};
    Ref<teknolojikalet_scripti> goal;
    game.setSceneBuilder([&](Scene& s) { goal = buildGoalDevice(s, {}); });
    game.openScene(9);

    using Calls = std::vector<std::string>;
    EXPECT_EQ(ads.calls, (Calls{"initialise sparkrun-android", "load Interstitial_Android"}))
        << "the first load goes out before the service is ready, test mode off";
    ads.listener->adsInitialised();
    EXPECT_EQ(ads.calls.back(), "load Interstitial_Android");

    ads.calls.clear();
    goal->ShowAd();
    goal->ShowAd();
    EXPECT_EQ(ads.calls, (Calls{"show Interstitial_Android"})) << "one show until it completes";
    // The first answer ends the show and asks for the next ad. The second one arrives with no show
    // open and must not cause another load.
    goal->adShowCompleted("Interstitial_Android", AdShowResult::Skipped);
    goal->adShowCompleted("Interstitial_Android", AdShowResult::Completed);
    EXPECT_EQ(ads.calls, (Calls{"show Interstitial_Android", "load Interstitial_Android"}));
    EXPECT_FALSE(goal->adShowing());

    // The address is kept before the scene changes, because the builder runs again for scene 0 and
    // points goal at a new device.
    AdListener* listener = goal.get();
    game.openScene(0);
    EXPECT_EQ(ads.forgotten, (std::vector<AdListener*>{listener})) << "a device that goes leaves the service";
}

}  // namespace
}  // namespace sr
