/*
 * Presses the rows of the options page and checks the caption, the saved number, the click and the
 * switch picture that follow. The fixture opens the page before each of its tests. The last test
 * must prepare the store and the device before the menu exists, so it builds its own game instead.
 */
#include <string>
#include <vector>

#include "content/art/menu_art.h"
#include "menu/option_rows.h"
#include "menu_fixture.h"

namespace sr::test {
namespace {

class MenuOptions : public MenuTest {
protected:
    // The first frame sets the menu up before the tap. This tap already makes a click, so the
    // tests compare click counts and do not expect totals.
    void SetUp() override {
        t.step();
        tap("options");
        t.step();
    }
    std::string caption(std::string_view row) { return named(row).get<TextLabel>()->text; }
    // Gives the sprite name of the first child that holds an Image, or an empty name when no child
    // has one.
    std::string switchOf(std::string_view row) {
        for (Object* c : named(row).children())
            if (auto* image = c->get<Image>()) return image->sprite.name;
        return "";
    }
    unsigned clicks() { return menu().sesEfecti->playCount(); }
};

// Each press steps the row's option to its next choice, saves it and writes it; after the
// last choice comes the first again. The click answers when sound effects are on.
TEST_F(MenuOptions, EachRowStepsItsOptionThroughItsChoicesAndSavesIt) {
    struct Row {
        const char* name;
        const char* key;
        std::vector<std::string> captions;
    };
    const Row rows[] = {
        {"shake", "shake", {"SCREEN SHAKE : FULL", "SCREEN SHAKE : HALF", "SCREEN SHAKE : OFF"}},
        {"buttonSize", "buttonSize", {"BUTTON SIZE : NORMAL", "BUTTON SIZE : LARGE", "BUTTON SIZE : SMALL"}},
        {"buttonOpacity",
         "buttonOpacity",
         {"BUTTON OPACITY : 80%", "BUTTON OPACITY : 100%", "BUTTON OPACITY : 60%", "BUTTON OPACITY : 40%"}},
        {"leftHanded", "leftHanded", {"LEFT-HANDED : OFF", "LEFT-HANDED : ON"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(t.prefs.has(row.key)) << "showing the page saves nothing";
        const std::size_t n = row.captions.size();
        // Runs n + 1 times: pass 0 checks the caption before any press, and pass n checks the
        // return to the first choice. For shake n is 3, so pass 3 expects 3 % 3 = 0, the FULL
        // caption and a stored 0.
        for (std::size_t press = 0; press <= n; ++press) {
            EXPECT_EQ(caption(row.name), row.captions[press % n]);
            if (press > 0) {
                EXPECT_EQ(t.prefs.get(row.key), static_cast<int>(press % n));
            }
            const unsigned before = clicks();
            tap(row.name);
            EXPECT_EQ(clicks(), before + 1);
        }
    }
    t.prefs.set("ses", 0);
    const unsigned before = clicks();
    tap("shake");
    EXPECT_EQ(clicks(), before) << "no click with sound effects off";
}

// The switch pictures follow the saved value whoever changes it; a row shows the choice the
// store holds when the menu opens.
TEST_F(MenuOptions, SwitchPicturesFollowTheStore) {
    EXPECT_EQ(switchOf("sound"), menu_art::switchOn);
    EXPECT_EQ(switchOf("leftHanded"), menu_art::switchOff);
    EXPECT_EQ(switchOf("shake"), "") << "a row of more than two choices has no switch";
    tap("sound");
    tap("leftHanded");
    t.step();
    EXPECT_EQ(switchOf("sound"), menu_art::switchOff);
    EXPECT_EQ(switchOf("leftHanded"), menu_art::switchOn);
    // The value changes with no press here, so the picture can only follow by reading the store
    // during the next frame.
    t.prefs.set("leftHanded", 0);
    t.step();
    EXPECT_EQ(switchOf("leftHanded"), menu_art::switchOff);
}

TEST(MenuOptionsShown, TheStoredChoiceShowsAndTheFullscreenRowOnlyOnADesktop) {
    for (bool desktop : {false, true}) {
        // Starts on scene 1 so that the device and the saved choices are in place before scene 0
        // builds the menu.
        TestGame t(1);
        t.device.fullscreenWindow = desktop;
        t.prefs.set("shake", 2);
        t.prefs.set("fullscreen", 1);
        t.game.setSceneBuilder([](Scene& s) { buildMainMenu(s); });
        t.game.openScene(0);
        t.step();
        test::named(t.scene(), "options")->get<Button>()->press();
        t.step();
        EXPECT_EQ(test::named(t.scene(), "shake")->get<TextLabel>()->text, "SCREEN SHAKE : OFF");
        Object* row = test::named(t.scene(), "fullscreen");
        EXPECT_EQ(row != nullptr, desktop);
        if (row) {
            EXPECT_EQ(row->get<TextLabel>()->text, "FULLSCREEN : ON");
        }
    }
}

}  // namespace
}  // namespace sr::test
