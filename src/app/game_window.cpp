#include "app/game_window.h"

#include <algorithm>
#include <cstdio>

#include "app/run_driver.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "core/saved_keys.h"
#include "platform/assets/asset_location.h"
#include "platform/local/local_ads.h"
#include "platform/prefs_store.h"
#include "platform/web/page_visibility.h"
#include "runs/level_focus.h"

namespace sr {

namespace {

// A frame that took longer than this (a drag of the window, a debugger) counts as this long.
constexpr float kLongestFrame = 1.0f / 3.0f;

}  // namespace

GameWindow::GameWindow(RunDriver& driver, Log& log, PrefsStore& prefs, LocalAds& ads, LevelScenes& levels,
                       std::string mapFile, std::string screenshotFile)
    : driver_(driver),
      log_(log),
      prefs_(prefs),
      levels_(levels),
      ads_(ads),
      mapFile_(std::move(mapFile)),
      screenshotFile_(std::move(screenshotFile)),
      device_(window_, log),
      game_(GameServices{prefs, log, device_, ads}, driver.seed()) {}

bool GameWindow::open() {
    try {
        assets_ = AssetLibrary::load(assetsFolder());
    } catch (const AssetError& e) {
        std::fprintf(stderr, "sparkrun: %s\n", e.what());
        return false;
    }
    // Opened as the player left it, so that a fullscreen start shows no window first.
    if (!window_.open(WindowConfig{.fullscreen = device_.hasFullscreen() && prefs_.get(keys::fullscreen) == 1}, log_)) {
        std::fprintf(stderr, "sparkrun: no window could be opened (see the log above)\n");
        return false;
    }
    window_.showAdsOf(ads_);
    if (device_.hasFullscreen()) window_.rememberFullscreenIn(prefs_, std::string(keys::fullscreen));
    mixer_.open(log_);

    game_.setSceneBuilder(gameScenes(levels_, mapFile_));
    // Players expect a level to wait for them when they switch away or take a call.
    window_.onFocusLost = [this] {
        pauseTheLevel(game_);
        prefs_.flush();
    };
    // A phone locked or a tab switched: the page gets no more frames, so this cannot wait.
    whenPageHidden([this] { window_.loseFocus(game_); });
    driver_.attach(game_);
    game_.openScene(driver_.startScene());
    if (auto warning = driver_.levelWarning()) log_.warn(*warning);
    fixedDelta_ = driver_.fixedDelta(false);
    return true;
}

bool GameWindow::frame(double seconds) {
    if (driver_.over(frames_) || window_.pollEvents(game_)) return false;
    if (auto failure = levels_.takeFailure()) {
        log_.error(*failure);
        game_.openScene(0);
    }
    const float delta = fixedDelta_.value_or(std::min(static_cast<float>(seconds), kLongestFrame));
    std::optional<std::string> problem = driver_.beforeFrame(game_);
    if (!problem) {
        game_.frame(delta);
        problem = driver_.afterFrame(game_);
    }
    if (problem) {
        log_.error(*problem);
        code_ = 1;
        return false;
    }
    mixer_.sync(game_.scene(), assets_);
    window_.keepScreenAwake(levelIsRunning(game_));
    window_.draw(game_, assets_);
    ++frames_;
    return true;
}

int GameWindow::finish() {
    if (auto problem = driver_.finish(game_)) {
        log_.error(*problem);
        code_ = 1;
    }
    if (!screenshotFile_.empty() && !window_.screenshot(screenshotFile_)) code_ = 1;
    prefs_.flush();
    return code_;
}

}  // namespace sr
