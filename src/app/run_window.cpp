/*
 * Opens a windowed run and plays it to its end, giving 1 if it cannot open. A native build loops
 * here; an Emscripten build hands the frames to the page.
 */
#include "app/run_window.h"

#include <memory>

#include "app/window_run.h"

#ifdef __EMSCRIPTEN__
#include "app/page_loop.h"
#endif

namespace sr {

int runWindow(RunDriver& driver, Log& log, PrefsStore& prefs, LocalAds& ads, LevelScenes& levels,
              const std::string& mapFile, const std::string& screenshotFile) {
    auto run = std::make_unique<WindowRun>(driver, log, prefs, ads, levels, mapFile, screenshotFile);
    if (!run->open()) return 1;
#ifdef __EMSCRIPTEN__
    // Ownership moves to the page loop along with the run.
    playInPage(std::move(run));
#else
    while (run->frame()) run->waitForNextFrame();
    return run->finish();
#endif
}

}  // namespace sr
