/*
 * Taps the sound and music switches and checks the saved value, caption, volume and click. Clicks
 * are counted on the menu's effect source, and apart from the sound switch itself they depend on
 * the ses key. Tests with unusual values save them before toOptions, whose first step sets the
 * menu up from the store.
 */
#include "menu_fixture.h"

namespace sr::test {
namespace {

class MenuSwitches : public MenuTest {
protected:
    unsigned clicks() { return menu().sesEfecti->playCount(); }
    void toOptions() {
        t.step();
        tap("options");
    }
};

TEST_F(MenuSwitches, SoundSwitchClicksInBothDirections) {
    toOptions();
    // Opening the page has clicked once already, so the count starts from here.
    unsigned before = clicks();
    tap("sound");
    EXPECT_EQ(clicks(), before + 1) << "switching sound off still clicks";
    EXPECT_EQ(t.prefs.get("ses"), 0);
    EXPECT_EQ(menu().sestexti->text, "SOUND : OFF");
    tap("sound");
    EXPECT_EQ(clicks(), before + 2);
    EXPECT_EQ(t.prefs.get("ses"), 1);
    EXPECT_EQ(menu().sestexti->text, "SOUND : ON");
    EXPECT_EQ(menu().muzik->volume, 1) << "the sound switch leaves the music alone";
}

TEST_F(MenuSwitches, SoundSwitchTurnsAnyOtherValueOn) {
    t.prefs.set("ses", 5);
    toOptions();
    // A saved 1 is switched to 0, but the 5 saved here becomes 1.
    tap("sound");
    EXPECT_EQ(t.prefs.get("ses"), 1);
    EXPECT_EQ(menu().sestexti->text, "SOUND : ON");
}

TEST_F(MenuSwitches, MusicSwitchWithSoundOffStopsAndStartsWithoutClicking) {
    t.prefs.set("ses", 0);
    toOptions();
    // Started by hand, so that isPlaying turning false shows that the switch stopped it.
    menu().muzik->play();
    const unsigned before = clicks();
    tap("music");
    EXPECT_EQ(menu().muzik->volume, 0);
    EXPECT_FALSE(menu().muzik->isPlaying());
    EXPECT_EQ(t.prefs.get("muzik"), 0);
    EXPECT_EQ(menu().muziktexti->text, "MUSIC : OFF");
    tap("music");
    EXPECT_EQ(menu().muzik->volume, 1);
    EXPECT_TRUE(menu().muzik->isPlaying());
    EXPECT_EQ(t.prefs.get("muzik"), 1);
    EXPECT_EQ(menu().muziktexti->text, "MUSIC : ON");
    EXPECT_EQ(clicks(), before);
}

TEST_F(MenuSwitches, MusicSwitchClicksWhenSoundIsOn) {
    toOptions();
    const unsigned before = clicks();
    tap("music");
    EXPECT_EQ(clicks(), before + 1);
}

TEST_F(MenuSwitches, MusicSwitchIgnoresAnUnknownValue) {
    t.prefs.set("muzik", 7);
    toOptions();
    const float volume = menu().muzik->volume;
    // Sound is on through its default of 1, so an unchanged count means that the press did
    // nothing, not that its click was muted.
    const unsigned before = clicks();
    tap("music");
    EXPECT_EQ(t.prefs.get("muzik"), 7);
    EXPECT_EQ(menu().muzik->volume, volume);
    EXPECT_EQ(menu().muziktexti->text, "MUSIC : OFF");
    EXPECT_EQ(clicks(), before);
}

TEST_F(MenuSwitches, PageButtonsClickOnlyWithSoundOnAndTheMarketNever) {
    t.step();
    tap("options");
    EXPECT_EQ(clicks(), 1u);
    tap("options_back");
    tap("market");
    tap("market_back");
    // One click came from options and one from options_back.
    EXPECT_EQ(clicks(), 2u) << "the market's buttons make no click";
    t.prefs.set("ses", 0);
    tap("about");
    tap("about_back");
    tap("start");
    EXPECT_EQ(clicks(), 2u);
}

}  // namespace
}  // namespace sr::test
