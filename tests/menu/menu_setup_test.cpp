/*
 * Checks what the menu's first frame makes of the saved data: missing keys get defaults, existing
 * ones are kept, and captions, volume, locks and ticks follow from them. Tests with saved data
 * therefore fill the store first, step once and then read the menu. The unlocking cases run as one
 * parameterised test over a table of saved counts.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "menu_fixture.h"

namespace sr::test {
namespace {

using MenuSetup = MenuTest;

TEST_F(MenuSetup, FirstLaunchCreatesTheDefaultsAndOpensOnlyLevelOne) {
    t.step();
    // Compares the whole store, so an extra key fails the test just as a wrong default does.
    EXPECT_EQ(t.prefs.values(), (std::map<std::string, std::int32_t, std::less<>>{
                                    {"altin", 15}, {"levelsayisi", 1}, {"muzik", 1}, {"sarki", 3}, {"ses", 1}}));
    EXPECT_TRUE(menu().buttonlar[0]->interactable);
    EXPECT_FALSE(shown(menu().kilitler[0]));
    for (int i = 1; i < 30; ++i) {
        EXPECT_FALSE(menu().buttonlar[i]->interactable) << i;
        // activeSelf reads the lock's own flag, whether or not its page is open.
        EXPECT_TRUE(menu().kilitler[i]->activeSelf()) << i;
    }
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(menu().tikler[i]->activeSelf()) << i;
    EXPECT_EQ(menu().sestexti->text, "SOUND : ON");
    EXPECT_EQ(menu().muziktexti->text, "MUSIC : ON");
    EXPECT_EQ(menu().muzik->volume, 1);
    EXPECT_EQ(t.game.time().targetFrameRate(), 62);
}

TEST_F(MenuSetup, SavedKeysAreNeverReset) {
    // Zero is a saved value like any other; only an absent key may get its default.
    t.prefs.set("altin", 0);
    t.prefs.set("levelsayisi", 7);
    t.prefs.set("ses", 0);
    t.prefs.set("muzik", 0);
    t.prefs.set("sarki", 2);
    // A clock that was stopped before the menu opens must not stay stopped: the set-up puts the
    // scale back to 1.
    t.game.time().setTimeScale(0);
    t.step();
    EXPECT_EQ(t.prefs.get("altin"), 0);
    EXPECT_EQ(t.prefs.get("levelsayisi"), 7);
    EXPECT_EQ(t.prefs.get("sarki"), 2);
    EXPECT_EQ(menu().sestexti->text, "SOUND : OFF");
    EXPECT_EQ(menu().muziktexti->text, "MUSIC : OFF");
    EXPECT_EQ(menu().muzik->volume, 0);
    EXPECT_EQ(t.game.time().timeScale(), 1);
}

struct Unlocking {
    std::int32_t levelsayisi;
    // Empty leaves the key out of the store, which is not the same as saving 0.
    std::optional<std::int32_t> bitti;
    int playable;  // levels 1 to this can be pressed
    int ticked;    // levels 1 to this carry the ordinary tick
    bool specialMark;
};

class MenuUnlocking : public MenuTest, public ::testing::WithParamInterface<Unlocking> {};

TEST_P(MenuUnlocking, ButtonsLocksTicksAndTheSpecialMark) {
    const Unlocking& c = GetParam();
    t.prefs.set("levelsayisi", c.levelsayisi);
    if (c.bitti) t.prefs.set("bitti", *c.bitti);
    t.step();
    for (int i = 0; i < 30; ++i) {
        // Index i belongs to level i + 1. A count of 5 opens levels 1 to 5 and ticks 1 to 4, as
        // the highest open level has no tick yet.
        const int level = i + 1;
        EXPECT_EQ(menu().buttonlar[i]->interactable, level <= c.playable) << "level " << level;
        EXPECT_EQ(menu().kilitler[i]->activeSelf(), level > c.playable) << "level " << level;
        EXPECT_EQ(menu().tikler[i]->activeSelf(), level <= c.ticked) << "level " << level;
    }
    EXPECT_EQ(menu().ozeltik->activeSelf(), c.specialMark);
}

INSTANTIATE_TEST_SUITE_P(Counts, MenuUnlocking,
                         ::testing::Values(Unlocking{5, {}, 5, 4, false}, Unlocking{30, {}, 30, 29, false},
                                           Unlocking{31, 1, 30, 29, true},
                                           // Without the finished flag the last level gets the plain tick.
                                           Unlocking{31, {}, 30, 30, false}, Unlocking{0, {}, 0, 0, false},
                                           Unlocking{1000, {}, 30, 30, false},
                                           // A tampered count at the lowest value must not wrap round.
                                           Unlocking{std::numeric_limits<std::int32_t>::min(), {}, 0, 0, false}));

}  // namespace
}  // namespace sr::test
