#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/assets.h"
#include "platform/canvas.h"
#include "platform/sdl/draw_counts.h"

namespace sr {

class Game;
class LocalAds;
class Log;
class PrefsStore;

struct WindowConfig {
    std::string title = "Sparkrun";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

// The game's window: events in, pictures out. The app shell drives it once a display frame:
//
//   Window window;
//   if (!window.open(config, log)) return 1;
//   window.onFocusLost = [&] { pauseTheLevel(); prefs.flush(); };
//   window.showAdsOf(localAds);           // after open(); ads then wait for the panel
//   DesktopDevice device(window, log);    // desktop_device.h, for GameServices
//   AudioMixer mixer;
//   mixer.open(log);                      // audio_mixer.h; without a device the game is silent
//   while (!window.pollEvents(game)) {
//       game.frame(realSeconds);
//       mixer.sync(game.scene(), assets);
//       window.draw(game, assets);
//   }
//   if (screenshotWanted) window.screenshot(file);
//
// pollEvents() starts the frame of game.input() (Input::beginFrame), feeds it the keyboard,
// and turns keys, fingers, the mouse and gamepads into presses and releases of the scene's
// on-screen buttons (docs/input.md); F11 toggles fullscreen. Button handlers run inside it. draw() paints the world into a low-resolution target,
// scales it up to the window and paints the user interface and the ad panel over it on the
// same pixel grid (pixel_stage.h, docs/rendering.md).
// Never opened in headless runs.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason in the log, when no window could be made.
    bool open(const WindowConfig& config, Log& log);
    bool isOpen() const;

    // Handles every pending event; true once the player or the game asked to quit.
    bool pollEvents(Game& game);
    void draw(Game& game, const AssetLibrary& assets);

    // The local ad service shows its ads on a panel of this window (see ad_panel.h).
    void showAdsOf(LocalAds& ads);

    // The last drawn picture as the player saw it, the size of the window's drawing area
    // (1280 x 720 for the default window); empty before the first draw.
    PixelImage lastFrame() const;
    // What the painters sent to the renderer for the last drawn frame.
    DrawCounts lastDrawCounts() const;
    // Writes lastFrame() as PNG; false (logged) when it could not.
    bool screenshot(const std::filesystem::path& file) const;

    // Where the canvas shows in the window, in the window coordinates that mouse events use.
    Rect canvasInWindow() const;
    // How opaque the run, jump and shock buttons were last drawn: faint while a gamepad is in
    // use, whole again after a touch or a click.
    float controlsOpacity() const;

    bool fullscreen() const;
    // Keeps the fullscreen choice in `key` of the store (1 fullscreen, anything else a
    // window): shown at once and whenever the store changes it, and saved when F11 toggles it.
    void rememberFullscreenIn(PrefsStore& prefs, std::string key);

    // Rumbles every open gamepad; false when none is connected.
    bool rumble(int milliseconds);
    void requestQuit();

    // Releases every held button and runs onFocusLost, as when the window loses focus: for a
    // browser page being hidden, which the page tells between frames rather than as an event.
    void loseFocus(Game& game);
    // Whether the screen should stay on (a level is being played). In a browser page this
    // holds the page's screen wake lock; the desktop's SDL keeps the screen saver off anyway.
    void keepScreenAwake(bool awake);

    // Called when the window loses focus or the app goes to the background. Held buttons have
    // already been released when it runs.
    std::function<void()> onFocusLost;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sr
