/*
 * Drives InputRouter with keys, pointers, a gamepad and its stick, and checks which on-screen
 * button is pressed and released. The router remembers what each source holds, so a button shared
 * by several sources is pressed by the first and released with the last. Key calls also update
 * Input, which keeps the plain keyboard state. The fixture lays out the buttons in a real scene,
 * and the tests read the press and release counts kept in each CountedButton.
 */
#include "platform/input_router.h"

#include <gtest/gtest.h>

#include "harness/test_game.h"
#include "platform/ui_fixture.h"
#include "platform/ui_layout.h"

namespace sr {
namespace {

using test::CountedButton;

// The level's controls: run buttons bottom left, jump and shock bottom right, pause top right,
// and a pause panel's resume button that starts hidden.
class InputRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene& s = game.scene();
        test::addButton(s, left, "left", {0, 1}, {100, -100});
        test::addButton(s, right, "right", {0, 1}, {260, -100});
        test::addButton(s, jump, "jump", {1, 1}, {-100, -100});
        test::addButton(s, shock, "shock", {1, 1}, {-260, -100});
        test::addButton(s, pause, "pause", {1, 0}, {-60, 60}, {80, 80});
        test::addButton(s, resume, "resume", {0.5f, 0.5f}, {0, 0}, {300, 100});
        resume.object->setActive(false);
    }
    // Worked out from the layout, in the canvas coordinates that pointerDown takes, so tests need
    // not repeat the positions given in SetUp.
    static Vec2 centreOf(const CountedButton& b) { return canvasRect(*b.object, *b.rect).centre(); }
    // Asks the game each time, so a test that opens another scene passes the current one to the
    // router.
    Scene& scene() { return game.scene(); }

    test::TestGame game;
    // Must stay below game: members are initialised in declaration order, and this one binds to an
    // object inside it.
    Input& input = game.game.input();
    InputRouter router;
    CountedButton left, right, jump, shock, pause, resume;
};

TEST_F(InputRouterTest, HeldKeyGivesOnePressAndOneRelease) {
    router.keyDown(Key::Right, scene(), input);
    router.keyDown(Key::Right, scene(), input);  // auto-repeat
    EXPECT_TRUE(right.button->held());
    EXPECT_TRUE(input.keyWentDown(Key::Right));
    // Starting a frame clears the "went down" edge but not the held state, so the repeat that
    // follows must not raise the edge again.
    input.beginFrame();
    router.keyDown(Key::Right, scene(), input);
    EXPECT_FALSE(input.keyWentDown(Key::Right));
    EXPECT_TRUE(input.keyHeld(Key::Right));
    router.keyUp(Key::Right, input);
    router.keyUp(Key::Right, input);
    EXPECT_EQ(right.presses, 1);
    EXPECT_EQ(right.releases, 1);
    EXPECT_FALSE(right.button->held());
    EXPECT_FALSE(input.keyHeld(Key::Right));
    EXPECT_EQ(left.presses + jump.presses + shock.presses + pause.presses, 0);
}

TEST_F(InputRouterTest, EveryBoundKeyReachesItsButton) {
    const std::pair<Key, CountedButton*> bindings[] = {
        {Key::Left, &left}, {Key::A, &left},  {Key::Right, &right}, {Key::D, &right}, {Key::Space, &jump},
        {Key::W, &jump},    {Key::Up, &jump}, {Key::J, &shock},     {Key::X, &shock}, {Key::P, &pause},
    };
    for (auto [key, target] : bindings) {
        // Several keys share a button, so its counts keep growing through the loop: jump ends at 3
        // after Space, W and Up. Each key is therefore compared with the count just before it.
        const int before = target->presses;
        router.keyDown(key, scene(), input);
        router.keyUp(key, input);
        EXPECT_EQ(target->presses, before + 1) << static_cast<int>(key);
        EXPECT_EQ(target->releases, before + 1) << static_cast<int>(key);
    }
    router.keyDown(Key::K, scene(), input);  // only the keyboard state hears K
    EXPECT_TRUE(input.keyWentDown(Key::K));
}

TEST_F(InputRouterTest, SourcesSharingAButtonPressOnceAndReleaseWithTheLast) {
    router.keyDown(Key::Left, scene(), input);
    router.keyDown(Key::A, scene(), input);
    // Now three sources hold left on a single press. Letting go of the Left key and the finger
    // still leaves A, and the release comes with that one.
    router.pointerDown({7, 1}, centreOf(left), scene());
    router.keyUp(Key::Left, input);
    router.pointerUp({7, 1});
    EXPECT_TRUE(left.button->held());
    EXPECT_EQ(left.releases, 0);
    router.keyUp(Key::A, input);
    EXPECT_EQ(left.presses, 1);
    EXPECT_EQ(left.releases, 1);
}

TEST_F(InputRouterTest, TwoFingersHoldTwoButtons) {
    router.pointerDown({7, 1}, centreOf(right), scene());
    // The second number of the id tells the fingers apart, so lifting one must not let go of the
    // other's button.
    router.pointerDown({7, 2}, centreOf(jump), scene());
    EXPECT_TRUE(right.button->held());
    EXPECT_TRUE(jump.button->held());
    router.pointerUp({7, 2});
    EXPECT_FALSE(jump.button->held());
    EXPECT_TRUE(right.button->held());
    router.pointerUp({7, 1});
    EXPECT_EQ(right.presses, 1);
    EXPECT_EQ(right.releases, 1);
    EXPECT_EQ(jump.presses, 1);
    EXPECT_EQ(jump.releases, 1);
}

TEST_F(InputRouterTest, FingerSlidingOffReleasesOnce) {
    const Vec2 c = centreOf(right);
    router.pointerDown({7, 1}, c, scene());
    // 60 is half the button's width, so these moves end 10 and 13 units beyond its edge, on either
    // side of the margin's limit.
    router.pointerMove({7, 1}, {c.x + 60 + 10, c.y});  // inside the touch margin
    EXPECT_TRUE(right.button->held());
    router.pointerMove({7, 1}, {c.x + 60 + 13, c.y});  // past it
    EXPECT_FALSE(right.button->held());
    // Once it has slid off, the finger holds nothing until it goes down again, so the lift below
    // must not count a second release.
    router.pointerMove({7, 1}, c);  // sliding back takes nothing
    router.pointerUp({7, 1});
    EXPECT_EQ(right.presses, 1);
    EXPECT_EQ(right.releases, 1);
}

TEST_F(InputRouterTest, HiddenOrPictureLessButtonsCannotBeHit) {
    router.pointerDown({7, 1}, centreOf(resume), scene());
    EXPECT_EQ(resume.presses, 0);
    router.pointerUp({7, 1});

    // The object stays active here; switching off its picture alone is enough to stop it being
    // hit.
    pause.object->get<Image>()->enabled = false;
    router.pointerDown({7, 2}, centreOf(pause), scene());
    EXPECT_EQ(pause.presses, 0);
}

TEST_F(InputRouterTest, TopmostButtonTakesTheTouch) {
    CountedButton over;
    test::addButton(scene(), over, "over", {0, 1}, {110, -100});
    CountedButton under;
    test::addButton(scene(), under, "under", {0, 1}, {120, -100});
    // All three buttons cover the centre of left. This one is the last created and would win on
    // age, but the lower sorting order puts it beneath the others.
    under.rect->sortingOrder = -1;
    router.pointerDown({7, 1}, centreOf(left), scene());
    EXPECT_EQ(over.presses, 1);  // the latest created of the same order wins
    EXPECT_EQ(left.presses + under.presses, 0);
}

TEST_F(InputRouterTest, PauseKeyResumesWhenThePausePanelShows) {
    router.keyDown(Key::Escape, scene(), input);
    router.keyUp(Key::Escape, input);
    EXPECT_EQ(pause.presses, 1);
    // Escape and P go to the same place, and the state of the scene decides which button that is:
    // with resume showing and the pause picture off, the key presses resume.
    resume.object->setActive(true);
    pause.object->get<Image>()->enabled = false;  // the pause picture is off while paused
    router.keyDown(Key::P, scene(), input);
    router.keyUp(Key::P, input);
    EXPECT_EQ(resume.presses, 1);
    EXPECT_EQ(pause.presses, 1);
}

TEST_F(InputRouterTest, GamepadDrivesTheSameButtonsAndStepsTheControlsBack) {
    router.padDown(PadButton::South, scene());
    EXPECT_TRUE(jump.button->held());
    EXPECT_TRUE(router.gamepadInUse());
    router.padUp(PadButton::South);
    EXPECT_EQ(jump.releases, 1);

    // The stick holds a side past the dead zone and keeps it until well back.
    const std::pair<float, int> stick[] = {{-0.4f, 0}, {-0.6f, -1}, {-0.35f, -1}, {-0.2f, 0},
                                           {0.9f, 1},  {-0.9f, -1}, {0, 0}};
    // Each row depends on the one before. -0.4 is too little to press, yet -0.35 keeps left held
    // after -0.6 because letting go takes a smaller value than pressing. The jump from 0.9 to -0.9
    // must release right and press left in one call, which makes the second press of left.
    for (auto [x, side] : stick) {
        router.padStick(x, scene());
        EXPECT_EQ(left.button->held(), side < 0) << x;
        EXPECT_EQ(right.button->held(), side > 0) << x;
    }
    EXPECT_EQ(left.presses, 2);
    EXPECT_EQ(left.releases, 2);
    EXPECT_EQ(right.presses, 1);

    // A single pointer contact is enough to clear the flag that padDown set.
    router.pointerDown({7, 1}, {640, 10}, scene());
    EXPECT_FALSE(router.gamepadInUse());
}

TEST_F(InputRouterTest, ReleaseAllLetsGoOfEverything) {
    router.keyDown(Key::Right, scene(), input);
    router.pointerDown({7, 1}, centreOf(jump), scene());
    router.padDown(PadButton::West, scene());
    router.releaseAll(input);
    EXPECT_EQ(right.releases, 1);
    EXPECT_EQ(jump.releases, 1);
    EXPECT_EQ(shock.releases, 1);
    EXPECT_FALSE(input.keyHeld(Key::Right));
    // The real key comes up after releaseAll has already let go of it, and must not release the
    // button twice.
    router.keyUp(Key::Right, input);
    EXPECT_EQ(right.releases, 1);
    router.keyDown(Key::Right, scene(), input);  // a fresh press after focus returns
    EXPECT_EQ(right.presses, 2);
}

TEST_F(InputRouterTest, AHandlerThatReplacesTheSceneLeavesNothingDangling) {
    // The handler runs inside keyDown, so the scene and the pressed button are replaced while the
    // router is still dealing with that press. The later keyUp, pointerUp and releaseAll must then
    // cope with a hold whose button no longer exists.
    left.button->onPress.push_back([this] { game.game.openScene(2); });
    router.keyDown(Key::Left, scene(), input);
    // A literal position, because centreOf(left) would read an object of the old scene.
    router.pointerDown({7, 1}, {100, 620}, scene());  // the new scene is empty
    router.keyUp(Key::Left, input);
    router.pointerUp({7, 1});
    router.releaseAll(input);
    EXPECT_EQ(game.game.sceneIndex(), 2);
}

}  // namespace
}  // namespace sr
