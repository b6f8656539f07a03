#include "app/run_windowed.h"

#include <memory>

#include "app/game_window.h"
#include "app/run_parts.h"
#include "app/run_probe.h"
#include "platform/web/frame_loop.h"
#include "platform/web/page_probe.h"

namespace sr {

int runWindowed(std::shared_ptr<RunParts> parts, const std::string& mapFile, const std::string& screenshotFile) {
    // Owned by the loop's functions, with the parts: in a browser they run on after main() was left.
    auto run = std::make_shared<GameWindow>(*parts->driver, parts->log, *parts->prefs, parts->ads, *parts->levels,
                                            mapFile, screenshotFile);
    if (!run->open()) return 1;
    setPageProbe([run] { return runProbe(*run); });
    auto code = std::make_shared<int>(0);
    runFrameLoop({
        .frame = [run](double seconds) { return run->frame(seconds); },
        // A run that ends in a screenshot goes as fast as it can: its frames are not watched.
        .targetFrameRate =
            [run, paced = screenshotFile.empty()] { return paced ? run->game().time().targetFrameRate() : 0; },
        .over = [run, code, parts] { *code = run->finish(); },
    });
    return *code;
}

}  // namespace sr
