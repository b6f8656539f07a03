// A gamepad driving level 1 through the window's own event handling: SDL's virtual game
// controller stands in for a real pad, under the dummy video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "core/tags.h"
#include "harness/test_game.h"
#include "platform/replay.h"
#include "platform/sdl/window.h"
#include "platform/ui.h"

namespace sr {
namespace {

// Each test writes pad state into SDL's virtual joystick, runs whole frames so the state travels
// as SDL events through the window into the game, then checks the on-screen buttons, the hacker,
// the time scale or the controls' opacity. Pad, game and window are shared through the fixture,
// and a state set with hold() shows nothing until frames() runs. SetUp leaves level 1 open with
// its tips closed and the hacker present.
class GamepadPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these variables when it starts up, so they are set before the window opens.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        // The dummy driver's window never has the focus, without which SDL drops pad input.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        ASSERT_TRUE(window.open({}, t.log)) << t.log.history();
        assets = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
        SDL_VirtualJoystickDesc desc{};
        // SDL refuses a descriptor whose version doesn't match.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // With the full axis and button counts, the SDL_CONTROLLER_* constants serve directly as
        // indices into the virtual pad.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();

        t.game.openScene(1);
        frames(2);
        // The first play's tips hold the level until they are closed.
        if (Button* close = findButton(t.scene(), "close")) {
            close->press();
            close->release();
        }
        frames(30);
        ASSERT_NE(hacker(), nullptr);
    }
    void TearDown() override {
        // TearDown runs even when an assertion stopped SetUp early, and pad is still null then.
        if (pad) {
            SDL_JoystickClose(pad);
            SDL_JoystickDetachVirtual(0);
        }
    }

    // One frame as the window run makes it: events, the game's frame, drawing.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Publishes the values set on the virtual pad before the events are polled, so a
            // change made just before frames() reaches its first game frame.
            SDL_JoystickUpdate();
            window.pollEvents(t.game);
            t.game.frame(test::TestGame::kFrame);
            window.draw(t.game, assets);
        }
    }
    void hold(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(pad, button, down); }
    Object* hacker() { return t.scene().findWithTag(tags::hacker); }
    // A button missing from the scene counts as not held.
    bool held(const char* name) {
        const Button* b = findButton(t.scene(), name);
        return b && b->held();
    }

    // Declared before t, whose scene builder is made from it, and so destroyed after it.
    LevelScenes levels{defaultLevelFolder(), gamePrefabs()};
    test::TestGame t{0, gameScenes(levels)};
    Window window;
    AssetLibrary assets;
    SDL_Joystick* pad = nullptr;
};

TEST_F(GamepadPlay, DpadAndStickRunSouthJumpsWestAndEastShockStartPauses) {
    const float startX = hacker()->position().x;
    hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    frames(40);
    EXPECT_TRUE(held("right"));
    hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    frames(2);
    EXPECT_FALSE(held("right"));
    // Taken after the d-pad is released, as a new baseline for the stick's own distance.
    const float afterDpad = hacker()->position().x;
    EXPECT_GT(afterDpad, startX + 1) << "the d-pad ran the hacker right";

    // 32767 is the axis at its full right; 0 is the centre.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    frames(30);
    EXPECT_TRUE(held("right"));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    frames(20);
    EXPECT_FALSE(held("right"));
    EXPECT_GT(hacker()->position().x, afterDpad + 1) << "the stick ran the hacker right";

    const float groundY = hacker()->position().y;
    hold(SDL_CONTROLLER_BUTTON_A, true);
    frames(12);
    EXPECT_TRUE(held("jump"));
    EXPECT_GT(hacker()->position().y, groundY + 0.5f) << "south jumped";
    hold(SDL_CONTROLLER_BUTTON_A, false);
    // Time for the jump to play out before the shock buttons are tried.
    frames(60);

    for (auto button : {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_B}) {
        hold(button, true);
        frames(2);
        EXPECT_TRUE(held("shock")) << SDL_GameControllerGetStringForButton(button);
        // Released between the two buttons, so the second has to press shock anew.
        hold(button, false);
        frames(2);
        EXPECT_FALSE(held("shock"));
    }

    hold(SDL_CONTROLLER_BUTTON_START, true);
    frames(2);
    hold(SDL_CONTROLLER_BUTTON_START, false);
    frames(2);
    EXPECT_EQ(t.game.time().timeScale(), 0) << "start paused the level";
    // Start works as a toggle here: the same press and release that stopped time sets it going,
    // with frames still running during the pause.
    hold(SDL_CONTROLLER_BUTTON_START, true);
    frames(2);
    hold(SDL_CONTROLLER_BUTTON_START, false);
    frames(2);
    EXPECT_GT(t.game.time().timeScale(), 0) << "start again resumed it";
}

// docs/input.md: the run, jump and shock buttons fade while the pad plays, and come back at
// the next click.
TEST_F(GamepadPlay, PlayingWithThePadFadesTheOnScreenButtonsUntilAClick) {
    // An attached pad alone fades nothing; SetUp has sent no pad input yet.
    EXPECT_EQ(window.controlsOpacity(), 1);
    hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    frames(40);
    hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    frames(2);
    EXPECT_LT(window.controlsOpacity(), 0.25f);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 640;
    click.button.y = 300;
    SDL_PushEvent(&click);
    // SDL copies a pushed event, so the same struct can be reused for the release.
    click.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&click);
    // Exactly 1 is expected afterwards, so the opacity must be fully back within these 40 frames.
    frames(40);
    EXPECT_EQ(window.controlsOpacity(), 1);
}

}  // namespace
}  // namespace sr
