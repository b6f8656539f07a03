/*
 * Walks through the menu's pages by tapping buttons, then checks the scrolling about text, the
 * start of a level and the loading screen. Pages are shown and hidden objects of one scene, so the
 * tests read visibility, while a level start ends in a change of the scene index. That change
 * comes some time after the press, with the loading screen shown in between.
 */
#include <utility>

#include "menu_fixture.h"
#include "platform/ui_layout.h"

namespace sr::test {
namespace {

class MenuPages : public MenuTest {
protected:
    // Returns a text that equals no page name when several pages or none are shown, so the
    // comparison with the expected page fails and says why.
    const char* shownPage() {
        anamenuyonetici& m = menu();
        const std::pair<const char*, Ref<Object>> pages[] = {
            {"anamenu", m.anamenu}, {"ilkbahar", m.ilkbahar}, {"sonbahar", m.sonbahar}, {"kis", m.kis},
            {"option", m.option},   {"about", m.about},       {"marketUI", m.marketUI},
        };
        const char* found = nullptr;
        for (const auto& [name, page] : pages) {
            if (!shown(page)) continue;
            if (found) return "more than one page";
            found = name;
        }
        return found ? found : "no page";
    }
};

TEST_F(MenuPages, EachButtonShowsOnePageAndHidesTheOneItCameFrom) {
    t.step();
    // The order matters: each tap needs its button on the page that the previous entry opened.
    const std::pair<const char*, const char*> walk[] = {
        {"start", "ilkbahar"},       {"spring_next", "sonbahar"}, {"autumn_next", "kis"}, {"winter_back", "sonbahar"},
        {"autumn_back", "ilkbahar"}, {"spring_back", "anamenu"},  {"options", "option"},  {"options_back", "anamenu"},
        {"about", "about"},          {"about_back", "anamenu"},   {"market", "marketUI"}, {"market_back", "anamenu"},
    };
    EXPECT_STREQ(shownPage(), "anamenu");
    for (const auto& [buttonName, page] : walk) {
        tap(buttonName);
        EXPECT_STREQ(shownPage(), page) << "after " << buttonName;
    }
}

TEST_F(MenuPages, AboutTextRisesFromTwoTenthsOfASecondWithoutEnd) {
    constexpr float kStep = 0.02f;  // one fixed step a frame
    t.step(1, kStep);
    Object& text = *menu().about_text;
    const float start = text.position().y;
    tap("about");
    // Nine steps give 0.18 s and two more give 0.22 s, so neither check falls on the 0.2 s edge,
    // where rounding could decide.
    t.step(9, kStep);
    EXPECT_EQ(text.position().y, start) << "still at 0.18 s";
    t.step(2, kStep);
    const float moving = text.position().y;
    EXPECT_GT(moving, start);
    t.step(50, kStep);
    EXPECT_NEAR(text.position().y - moving, 40.0f, 0.01f) << "40 units a second";

    // Hidden, it keeps rising; reopened, it does not start over.
    tap("about_back");
    const float hiddenAt = text.position().y;
    t.step(50, kStep);
    EXPECT_NEAR(text.position().y - hiddenAt, 40.0f, 0.01f);
    tap("about");
    const float reopened = text.position().y;
    t.step(1, kStep);
    // One step of 0.02 s at 40 units a second is 0.8 units, with no new wait of 0.2 s.
    EXPECT_NEAR(text.position().y - reopened, 0.8f, 0.001f);
}

TEST_F(MenuPages, TheAboutTextStaysWhileThePageWasNeverOpened) {
    t.step();
    const float start = menu().about_text->position().y;
    t.stepSeconds(2);
    EXPECT_EQ(menu().about_text->position().y, start);
}

TEST_F(MenuPages, ALevelButtonStartsItsLevelBehindTheLoadingScreen) {
    t.prefs.set("levelsayisi", 12);
    t.step();
    const float clickVolume = menu().sesEfecti->volume;
    // Set after the first frame, because the menu's set-up puts the time scale to 1.
    t.game.time().setTimeScale(0.5f);
    tap("start");
    tap("spring_next");
    ASSERT_FALSE(shown(menu().loading));
    tap("level12");
    EXPECT_TRUE(shown(menu().loading));
    EXPECT_EQ(menu().muzik->volume, 0);
    EXPECT_EQ(menu().sesEfecti->volume, clickVolume) << "only the menu music is silenced";
    Button& other = button("level11");
    EXPECT_NE(buttonAt(t.scene(), canvasRect(other.object(), *other.object().get<UiRect>()).centre()), &other)
        << "the loading screen covers the buttons";
    EXPECT_TRUE(t.stepUntil([&] { return t.game.sceneIndex() == 12; }, 3));
    EXPECT_EQ(t.game.time().timeScale(), 0.5f) << "the menu's load leaves the time scale alone";
}

TEST_F(MenuPages, EveryLevelButtonIsBoundToItsOwnLevel) {
    // The first and last level of each season page. Each gets its own game, since a press leaves
    // the menu. The button is reached through buttonlar, where level 1 has index 0, without
    // opening its page.
    for (int level : {1, 10, 11, 20, 21, 30}) {
        TestGame game{0, [](Scene& s) {
                          if (s.index() == 0) buildMainMenu(s);
                      }};
        game.prefs.set("levelsayisi", 31);
        game.step();
        for (auto& o : game.scene().objects())
            if (auto* manager = o->get<anamenuyonetici>()) manager->buttonlar[level - 1]->press();
        EXPECT_TRUE(game.stepUntil([&] { return game.game.sceneIndex() == level; }, 3)) << level;
    }
}

TEST_F(MenuPages, ALockedLevelCannotBeStarted) {
    t.step();
    tap("start");
    // With no saved count the menu opens level 1 alone, so this button is not interactable.
    button("level2").press();
    EXPECT_FALSE(shown(menu().loading));
    t.step(3);
    EXPECT_EQ(t.game.sceneIndex(), 0);
}

TEST_F(MenuPages, TheLoadingScreenAnimatesThePictureAndTheDots) {
    constexpr float kSlowFrame = 0.11f;  // longer than both periods
    t.step(1, kSlowFrame);
    tap("start");
    tap("level1");
    // The first picture and the first dot show right after the tap, and siraI already points at
    // the next picture. One frame of 0.11 s then moves both on by a single step.
    EXPECT_EQ(menu().hackerImage->sprite, menu().hackers[0]);
    EXPECT_EQ(menu().siraI, 1);
    EXPECT_EQ(menu().loadingText->text, "LOADING.");
    t.step(1, kSlowFrame);
    EXPECT_EQ(menu().hackerImage->sprite, menu().hackers[1]);
    EXPECT_EQ(menu().loadingText->text, "LOADING..");
}

}  // namespace
}  // namespace sr::test
