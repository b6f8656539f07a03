#include "menu/anims.h"
#include "menu_fixture.h"
#include "platform/ui_layout.h"

namespace sr::test {
namespace {

class IntroStory : public MenuTest {
protected:
    anims& story() { return on<anims>("intro"); }
    // Which of backdrop, skip, first, second, third text are shown.
    std::vector<bool> parts() {
        anims& s = story();
        return {shown(s.arkaplan), shown(s.skip), shown(s.ilkyazi), shown(s.ikinciyazi), shown(s.ucuncuyazi)};
    }
    using Parts = std::vector<bool>;
};

TEST_F(IntroStory, FirstVisitShowsTheTextsOneAfterTheOtherAndEndsAfterSixSeconds) {
    // At 62 frames a second frame k has counted k / 62 s: 0.5 s falls after frame 31,
    // 1.2 s after frame 74, 6 s at frame 372. Each check keeps a frame away from its edge.
    EXPECT_EQ(parts(), (Parts{false, false, false, false, false})) << "hidden in the scene";
    t.step();
    EXPECT_EQ(parts(), (Parts{true, true, true, false, false}));
    t.step(30);
    EXPECT_EQ(parts(), (Parts{true, true, true, false, false})) << "frame 31";
    t.step(2);
    EXPECT_EQ(parts(), (Parts{true, true, true, true, false})) << "frame 33";
    t.step(41);
    EXPECT_EQ(parts(), (Parts{true, true, true, true, false})) << "frame 74";
    t.step(2);
    EXPECT_EQ(parts(), (Parts{true, true, true, true, true})) << "frame 76";
    t.step(295);
    EXPECT_EQ(parts(), (Parts{true, true, true, true, true})) << "frame 371";
    EXPECT_FALSE(t.prefs.has("ilkmi"));
    t.step(2);
    EXPECT_EQ(parts(), (Parts{false, false, false, false, false})) << "frame 373";
    EXPECT_EQ(t.prefs.get("ilkmi"), 1);
}

TEST_F(IntroStory, SkipEndsItAtOnceAndTheThirdTextNeverShows) {
    t.step();
    t.stepSeconds(0.8f);
    tap("skip");
    EXPECT_EQ(parts(), (Parts{false, false, false, false, false}));
    EXPECT_EQ(t.prefs.get("ilkmi"), 1);
    t.stepSeconds(6);
    EXPECT_FALSE(shown(story().ucuncuyazi));
}

TEST_F(IntroStory, WhileItShowsTheMenuUnderItCannotBeTapped) {
    t.step();
    Button& start = button("start");
    const Vec2 centre = canvasRect(start.object(), *start.object().get<UiRect>()).centre();
    EXPECT_NE(buttonAt(t.scene(), centre), &start);
    tap("skip");
    EXPECT_EQ(buttonAt(t.scene(), centre), &start);
}

TEST_F(IntroStory, ASeenStoryNeverRunsAgain) {
    t.prefs.set("ilkmi", 1);
    t.step();
    t.stepSeconds(7);
    EXPECT_EQ(parts(), (Parts{false, false, false, false, false}));

    // Nor on the next visit after it ended by itself.
    t.prefs.remove("ilkmi");
    t.game.openScene(0);
    t.stepSeconds(6.5f);
    ASSERT_TRUE(t.prefs.has("ilkmi"));
    t.game.openScene(0);
    t.step();
    EXPECT_EQ(parts(), (Parts{false, false, false, false, false}));
}

}  // namespace
}  // namespace sr::test
