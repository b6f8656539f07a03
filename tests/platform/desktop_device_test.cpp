/*
 * Checks which addresses the desktop device agrees to open and where its other requests show up: a
 * refusal or a missing gamepad in the log, quitting in the window's event polling.
 */
#include "platform/sdl/desktop_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "harness/test_game.h"
#include "platform/log.h"
#include "platform/sdl/window.h"

namespace sr {
namespace {

TEST(DesktopDevice, OpensOnlyPlainWebAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/profile", true},
        {"http://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(DesktopDevice::isWebAddress(url), ok) << url;

    Log log;
    log.setQuiet(true);
    Window window;
    DesktopDevice device(window, log);
    device.openAddress("file:///etc/passwd");
    EXPECT_NE(log.lastLine().find("not opening"), std::string::npos);
}

TEST(DesktopDevice, VibrationWithoutAGamepadIsLoggedAndQuitEndsTheEventLoop) {
    // Has to be set before open(), which then needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    test::TestGame game;
    Window window;
    ASSERT_TRUE(window.open({}, game.log));
    DesktopDevice device(window, game.log);
    device.vibrate();
    EXPECT_NE(game.log.lastLine().find("vibrate"), std::string::npos);
    EXPECT_FALSE(window.pollEvents(game.game));
    device.quit();
    // A true result means quitting was asked for, hence the false from the same call before
    // quit().
    EXPECT_TRUE(window.pollEvents(game.game));
}

}  // namespace
}  // namespace sr
