/*
 * Runs the hacker through a small level and checks how kills and coins become stars, and how gold
 * moves between its running count and the saved values. A test builds the level, writes the saved
 * values or monster count it needs, then steps one frame so that set-up takes them in. Kill counts
 * are set directly, while coins and the goal are reached by pressing the right button and running
 * into trigger boxes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/art/hacker_sprites.h"
#include "player/hacker_level.h"

namespace sr {
namespace {

using test::HackerLevel;

bool earned(const Ref<Image>& star) { return star->sprite == hacker_sprites::kStarEarned; }

// Kill counts are raised by enemies and hit receivers; the hacker turns them into stars after
// each frame.
struct StarCase {
    const char* name;
    float monsters;
    std::vector<float> killsAtFrame;  // the kill count during each frame
    // Needs as many entries as killsAtFrame, since one index walks both.
    std::vector<int> starsAfter;
    bool firstStarShown;
};

void PrintTo(const StarCase& c, std::ostream* os) { *os << c.name; }

class StarRules : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarRules, TurnKillsIntoStars) {
    const StarCase& c = GetParam();
    HackerLevel level;
    level.hacker().canavarSayisi = c.monsters;
    for (std::size_t i = 0; i < c.killsAtFrame.size(); ++i) {
        level.hacker().oldurulenSayisi = c.killsAtFrame[i];
        level.game.step();
        EXPECT_EQ(level.hacker().yildizSayac, c.starsAfter[i]) << "frame " << i;
    }
    EXPECT_EQ(earned(level.display.starImages[0]), c.firstStarShown);
    level.game.step(10);
    EXPECT_EQ(level.hacker().yildizSayac, c.starsAfter.back()) << "each rule fires once";
}

// With four monsters the stars come at 1, 3 and 4 kills. One kill out of one meets all three rules
// in the same frame, so the count jumps from 0 to 3. Going from 0 straight to 2 kills passes the
// first rule by for good: that run ends on 2 stars with the first image unearned.
INSTANTIATE_TEST_SUITE_P(MonsterCounts, StarRules,
                         ::testing::Values(StarCase{"Four", 4, {0, 1, 2, 3, 4}, {0, 1, 1, 2, 3}, true},
                                           StarCase{"One", 1, {0, 1}, {0, 3}, true},
                                           StarCase{"ZeroEarnsTheThirdAtOnce", 0, {0, 1}, {1, 3}, true},
                                           StarCase{
                                               "TwoKillsInOneFrameMissTheFirst", 4, {0, 2, 3, 4}, {0, 0, 1, 2}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Coins as the hacker meets them: trigger boxes along its run.
std::function<void(Scene&)> coinsAlongTheRun(int count, float goalX = 0) {
    // Captured by value, because the level keeps the function and calls it after this one has
    // returned.
    return [count, goalX](Scene& s) {
        for (int i = 0; i < count; ++i)
            HackerLevel::box(s, tags::altin, {3.0f + 1.5f * static_cast<float>(i), 1}, {0.5f, 0.5f}, true);
        // A goalX of 0 means no goal. The box stands on the ground and reaches y = 4.
        if (goalX > 0) HackerLevel::box(s, tags::teknolojik_alet, {goalX, 2}, {1, 4}, true);
    };
}

// Needs a level that has already been stepped once, or the saved gold loaded at set-up would look
// like picked-up coins. At most one entry is added per frame. If the 600 frames run out, the list
// comes back short and the caller's comparison fails.
std::vector<int> starsAtEachCoin(HackerLevel& level, int coins) {
    std::vector<int> stars;
    const int start = level.hacker().kayitlialtin;
    level.button(level.display.controls.right).press();
    level.game.stepUntil(
        [&] {
            if (level.hacker().kayitlialtin - start > static_cast<int>(stars.size()))
                stars.push_back(level.hacker().yildizSayac);
            return static_cast<int>(stars.size()) == coins;
        },
        600);
    return stars;
}

TEST(HackerCoins, LevelOneEarnsStarsAtThreeEightAndElevenCoins) {
    HackerLevel level(1, coinsAlongTheRun(11));
    level.hacker().canavarSayisi = 100;  // no kill stars in the way
    level.prefs().set(keys::altin, 5);
    level.game.step();
    EXPECT_EQ(starsAtEachCoin(level, 11), (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(level.hacker().kayitlialtin, 16);
    EXPECT_EQ(level.display.goldLabel->text, "x16");
    EXPECT_TRUE(earned(level.display.starImages[0]) && earned(level.display.starImages[1]) &&
                earned(level.display.starImages[2]));

    // Gold picked up reaches the store only through death, capture, goal or boss.
    level.restart();
    level.game.step();
    EXPECT_EQ(level.prefs().get(keys::altin), 5);
}

TEST(HackerCoins, OtherLevelsEarnNoCoinStars) {
    HackerLevel level(2, coinsAlongTheRun(3));
    level.hacker().canavarSayisi = 100;
    level.game.step();
    EXPECT_EQ(starsAtEachCoin(level, 3), (std::vector<int>{0, 0, 0}));
}

TEST(HackerGoal, SavesGoldAndOverwritesTheLevelsStars) {
    HackerLevel level(5, coinsAlongTheRun(0, 4));
    level.prefs().set(keys::altin, 50);
    level.prefs().set("yildiz5", 3);
    level.hacker().canavarSayisi = 4;
    level.game.step();
    level.hacker().oldurulenSayisi = 1;
    // Set after the first frame, which loads the saved 50. Ending on 33 shows that the goal writes
    // the running count over the stored one instead of adding to it.
    level.hacker().kayitlialtin = 33;
    level.game.step();
    level.button(level.display.controls.right).press();
    // The goal spans x = 3.5 to 4.5, so a hacker past 4 has met it.
    ASSERT_TRUE(level.game.stepUntil([&] { return level.position().x > 4; }, 300));
    EXPECT_EQ(level.prefs().get(keys::altin), 33);
    EXPECT_EQ(level.prefs().get("yildiz5"), 1) << "a lower count replaces a higher one";
}

// Level 1 can add coin stars to kill stars; the menu would show none for a count above three.
TEST(HackerGoal, ACountAboveThreeIsSavedAsThree) {
    HackerLevel level(1, coinsAlongTheRun(3, 9));
    level.hacker().canavarSayisi = 1;
    level.game.step();
    // One kill out of one gives three stars before the run; the third coin, at x = 6, adds a
    // fourth ahead of the goal at 9.
    level.hacker().oldurulenSayisi = 1;
    level.game.step();
    ASSERT_EQ(level.hacker().yildizSayac, 3);
    level.button(level.display.controls.right).press();
    ASSERT_TRUE(level.game.stepUntil([&] { return level.position().x > 9; }, 300));
    EXPECT_EQ(level.hacker().yildizSayac, 4);
    EXPECT_EQ(level.prefs().get("yildiz1"), 3);
}

TEST(HackerSetUp, CreditsRewardsAtTheNextStartIncludingARetry) {
    HackerLevel level(7);
    level.prefs().set(keys::altin, 15);
    level.prefs().set(keys::levelsayisi, 3);
    level.game.step();
    EXPECT_EQ(level.prefs().get(keys::levelsayisi), 7) << "entering a level unlocks it";

    level.hacker().odulver = true;
    level.game.step();
    level.hacker().odulver = true;
    level.game.step();
    EXPECT_EQ(level.prefs().get(keys::eklencekaltin), 200);
    EXPECT_EQ(level.hacker().kayitlialtin, 15) << "the running count does not change";
    EXPECT_EQ(level.prefs().get(keys::altin), 15);

    level.prefs().set(keys::odullu, 2);      // two rewarded ads pay 100 once
    level.game.game.time().setTimeScale(0);  // as the death menu leaves it
    level.restart();
    level.game.step();
    EXPECT_EQ(level.game.game.time().timeScale(), 1);
    // 15 saved, 200 put aside by the two rewards and 100 for the ads make 315.
    EXPECT_EQ(level.prefs().get(keys::altin), 315);
    EXPECT_EQ(level.hacker().kayitlialtin, 315);
    EXPECT_EQ(level.display.goldLabel->text, "x315");
    // Both claims are cleared once paid, so another retry cannot pay them again.
    EXPECT_FALSE(level.prefs().has(keys::eklencekaltin));
    EXPECT_EQ(level.prefs().get(keys::odullu), 0);
    EXPECT_EQ(level.prefs().get(keys::levelsayisi), 7);
}

TEST(HackerSetUp, TamperedGoldSaturatesInsteadOfWrapping) {
    HackerLevel level;
    level.prefs().set(keys::altin, 2147483600);
    level.prefs().set(keys::eklencekaltin, 100);
    level.prefs().set(keys::odullu, 1);
    level.game.step();
    // The saved gold leaves room for only 47 more in an int, while the two rewards add 200, so the
    // sum stops at the limit.
    EXPECT_EQ(level.hacker().kayitlialtin, 2147483647);
}

}  // namespace
}  // namespace sr
