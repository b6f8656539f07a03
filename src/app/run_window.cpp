#include "app/run_window.h"

#include "app/run_driver.h"
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "content/game_scenes.h"
#include "content/level_focus.h"
#include "content/level_scenes.h"
#include "platform/assets.h"
#include "platform/audio_mixer.h"
#include "platform/desktop_device.h"
#include "platform/game.h"
#include "platform/local_ads.h"
#include "platform/window.h"

namespace sr {

namespace {

// A frame that took longer than this (a drag of the window, a debugger) counts as this long.
constexpr float kLongestFrame = 1.0f / 3.0f;

}  // namespace

int runWindow(RunDriver& driver, Log& log, PrefsStore& prefs, LocalAds& ads, LevelScenes& levels,
              const std::string& mapFile, const std::string& screenshotFile) {
    AssetLibrary assets;
    try {
        assets = AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    } catch (const AssetError& e) {
        std::fprintf(stderr, "sparkrun: %s\n", e.what());
        return 1;
    }

    Window window;
    if (!window.open(WindowConfig{}, log)) {
        std::fprintf(stderr, "sparkrun: no window could be opened (see the log above)\n");
        return 1;
    }
    window.showAdsOf(ads);
    DesktopDevice device(window, log);
    AudioMixer mixer;
    mixer.open(log);

    Game game(GameServices{prefs, log, device, ads}, driver.seed());
    game.setSceneBuilder(gameScenes(levels, mapFile));
    // Players expect a level to wait for them when they switch away or take a call.
    window.onFocusLost = [&] {
        pauseTheLevel(game);
        prefs.flush();
    };
    driver.attach(game);
    game.openScene(driver.startScene());
    if (auto warning = driver.levelWarning()) log.warn(*warning);
    const std::optional<float> fixedDelta = driver.fixedDelta(false);
    int code = 0;

    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t frames = 0;
    while (!driver.over(frames) && !window.pollEvents(game)) {
        if (auto failure = levels.takeFailure()) {
            log.error(*failure);
            game.openScene(0);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float delta = fixedDelta.value_or(std::min(static_cast<float>((now - last) / ticksPerSecond), kLongestFrame));
        last = now;
        std::optional<std::string> problem = driver.beforeFrame(game);
        if (!problem) {
            game.frame(delta);
            problem = driver.afterFrame(game);
        }
        if (problem) {
            log.error(*problem);
            code = 1;
            break;
        }
        mixer.sync(game.scene(), assets);
        window.draw(game, assets);
        ++frames;

        const int fps = game.time().targetFrameRate();
        if (fps > 0) {
            const double spent = (SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            const double wait = 1.0 / fps - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
    driver.finish(game);
    if (!screenshotFile.empty() && !window.screenshot(screenshotFile)) code = 1;
    prefs.flush();
    return code;
}

}  // namespace sr
