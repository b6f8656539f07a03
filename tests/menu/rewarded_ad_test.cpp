/*
 * Watches rewarded ads from the market page, with a local ad service whose outcome each test
 * picks. A completed viewing adds one to the odullu key; the gold in altin changes later, when a
 * level starts and the hacker's set-up turns the count into gold. The last test follows that whole
 * way with its own scene builder, as the fixture leaves every scene but the menu empty.
 */
#include <cstdint>
#include <limits>

#include "content/prefabs/hacker_prefab.h"
#include "content/prefabs/level_display.h"
#include "core/tags.h"
#include "menu/menu_settings.h"
#include "menu_fixture.h"

namespace sr::test {
namespace {

class RewardedAd : public MenuTest {
protected:
    // Starts on the main page and leaves the market open, so a second call needs the menu opened
    // again. The outcome is set before the tap, and the answer has arrived after one step.
    void watch(LocalAds::Outcome outcome) {
        t.ads.outcome = outcome;
        tap("market");
        tap("rewarded_ad");
        t.step();
    }
    Button& adButton() { return button("rewarded_ad"); }
    const std::string& status() { return on<TextLabel>("odulluText").text; }
    void openMenu() {
        // Marks the intro story as seen so that it does not run over the menu.
        t.prefs.set("ilkmi", 1);
        t.step();
    }
};

TEST_F(RewardedAd, TheServiceIsSetUpWhenTheMenuIsBuilt) {
    EXPECT_EQ(t.ads.gameId(), menu_settings::androidGameId);
    EXPECT_FALSE(t.ads.testMode());
    // The id is already set when the scene has been built, while initialised() is checked after a
    // frame has run.
    t.step();
    EXPECT_TRUE(t.ads.initialised());
}

TEST_F(RewardedAd, ACompletedViewingRecordsOneRewardAndClosesTheButton) {
    openMenu();
    watch(LocalAds::Outcome::Complete);
    EXPECT_EQ(t.ads.showCount(), 1);
    EXPECT_EQ(t.prefs.get("odullu"), 1);
    EXPECT_FALSE(adButton().interactable);
    EXPECT_EQ(status(), "GAINED 100 GOLD");
    EXPECT_EQ(t.prefs.get("altin"), 15) << "the gold waits for the next level start";
}

TEST_F(RewardedAd, ASkippedViewingChangesNoKeyAndLeavesTheButtonUsable) {
    openMenu();
    // Taken after the first frame, whose defaults would otherwise look like a change.
    const auto before = t.prefs.values();
    watch(LocalAds::Outcome::Skip);
    EXPECT_EQ(t.prefs.values(), before);
    EXPECT_TRUE(adButton().interactable);
    EXPECT_EQ(status(), "ADS SKIPPED");
}

TEST_F(RewardedAd, AFailedShowLeavesTheButtonUsable) {
    openMenu();
    const auto before = t.prefs.values();
    watch(LocalAds::Outcome::Fail);
    EXPECT_EQ(t.prefs.values(), before);
    EXPECT_TRUE(adButton().interactable);
    EXPECT_EQ(status(), "The ad did not finish due to an error.");
}

TEST_F(RewardedAd, RewardsOfTwoVisitsAddUp) {
    openMenu();
    watch(LocalAds::Outcome::Complete);
    t.game.openScene(0);
    t.step();
    EXPECT_TRUE(adButton().interactable) << "each visit starts with the button usable";
    watch(LocalAds::Outcome::Complete);
    EXPECT_EQ(t.prefs.get("odullu"), 2);
}

// The count comes from a file the player can edit: at its limit it stays there instead of
// wrapping round to a negative count that no level start would ever credit.
TEST_F(RewardedAd, ACountAtItsLimitStaysThere) {
    t.prefs.set("odullu", std::numeric_limits<std::int32_t>::max());
    openMenu();
    watch(LocalAds::Outcome::Complete);
    EXPECT_EQ(t.prefs.get("odullu"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(status(), "GAINED 100 GOLD");
}

TEST_F(RewardedAd, AnAnswerDueAfterTheMenuIsGoneReachesNobody) {
    openMenu();
    // The delay leaves time to open another scene before the answer is due, and the two seconds of
    // stepping run past it.
    t.ads.latency = 1;
    tap("market");
    tap("rewarded_ad");
    t.game.openScene(1);
    t.stepSeconds(2);
    EXPECT_FALSE(t.prefs.has("odullu"));
}

// The whole way from the market to the gold: two viewings in two menu visits, then a level
// start through the level button. The hacker's set-up credits 100 once, not 100 a viewing.
TEST(RewardedAdGold, TwoViewingsAddOneHundredGoldAtTheNextLevelStart) {
    TestGame t{0, [](Scene& s) {
                   if (s.index() == 0) {
                       buildMainMenu(s);
                       return;
                   }
                   // A small level: a tagged camera, plus the music and kelebek objects that the
                   // hacker's placement refers to.
                   s.create("camera").tag = std::string(tags::MainCamera);
                   HackerPlacement placement;
                   placement.muzik = s.create("music");
                   placement.kelebek = s.create("kelebek");
                   buildHacker(s, placement, buildLevelDisplay(s, s.index()));
               }};
    t.prefs.set("ilkmi", 1);
    auto press = [&](std::string_view name) {
        for (auto& o : t.scene().objects())
            if (auto* b = o->get<Button>(); b && b->name == name && o->activeInHierarchy()) {
                b->press();
                b->release();
                return;
            }
        // FAIL returns from this lambda only; the test itself goes on.
        FAIL() << "no button " << name << " on screen";
    };
    for (int visit = 0; visit < 2; ++visit) {
        t.game.openScene(0);
        t.step();
        press("market");
        press("rewarded_ad");
        t.step();
    }
    ASSERT_EQ(t.prefs.get("odullu"), 2);
    ASSERT_EQ(t.prefs.get("altin"), 15);

    // The second viewing left the market page open, and start is on the main page.
    press("market_back");
    press("start");
    press("level1");
    ASSERT_TRUE(t.stepUntil([&] { return t.game.sceneIndex() == 1; }, 3));
    t.step();
    // 15 + 100 = 115 for both viewings together, and the count of waiting rewards goes back to 0.
    EXPECT_EQ(t.prefs.get("altin"), 115);
    EXPECT_EQ(t.prefs.get("odullu"), 0);
}

}  // namespace
}  // namespace sr::test
