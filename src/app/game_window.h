#pragma once
#include <optional>
#include <string>

#include "platform/assets/assets.h"
#include "platform/game.h"
#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/desktop_device.h"
#include "platform/sdl/window.h"

namespace sr {

class LevelScenes;
class LocalAds;
class Log;
class PrefsStore;
class RunDriver;

// The game played in a window, one display frame per call, so that the desktop's loop and a
// browser page's animation frames drive the very same frame (platform/web/frame_loop.h).
class GameWindow {
public:
    GameWindow(RunDriver& driver, Log& log, PrefsStore& prefs, LocalAds& ads, LevelScenes& levels, std::string mapFile,
               std::string screenshotFile);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Loads the assets, opens the window and the sound, and opens the first scene. False, with
    // the reason printed, when there are no assets or no window.
    bool open();
    // Events, one game frame `seconds` after the last one, sound and drawing. False once the
    // player quit, --frames ran out, or a replay ended or went its own way.
    bool frame(double seconds);
    // After the last frame: the recording and the screenshot asked for, and the store saved.
    // The exit code.
    int finish();

    Game& game() { return game_; }
    const Window& window() const { return window_; }

private:
    RunDriver& driver_;
    Log& log_;
    PrefsStore& prefs_;
    LevelScenes& levels_;
    LocalAds& ads_;
    std::string mapFile_;
    std::string screenshotFile_;
    AssetLibrary assets_;
    Window window_;
    DesktopDevice device_;
    AudioMixer mixer_;
    Game game_;
    std::optional<float> fixedDelta_;
    std::uint64_t frames_ = 0;
    int code_ = 0;
};

}  // namespace sr
