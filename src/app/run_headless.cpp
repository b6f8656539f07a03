#include "app/run_headless.h"

#include <cstdio>

#include "app/run_driver.h"
#include "content/level_scenes.h"
#include "content/run_report.h"
#include "platform/game.h"

namespace sr {

namespace {

bool failed(LevelScenes& levels) {
    if (auto failure = levels.takeFailure()) {
        std::fprintf(stderr, "sparkrun: %s\n", failure->c_str());
        return true;
    }
    return false;
}

}  // namespace

int runHeadless(RunDriver& driver, Game& game, LevelScenes& levels) {
    const float delta = *driver.fixedDelta(true);
    driver.attach(game);
    game.openScene(driver.startScene());
    if (failed(levels)) return 1;
    if (auto warning = driver.levelWarning()) std::fprintf(stderr, "sparkrun: warning: %s\n", warning->c_str());

    int code = 0;
    for (unsigned long long run = 0; !driver.over(run); ++run) {
        std::optional<std::string> problem = driver.beforeFrame(game);
        if (!problem) {
            game.frame(delta);
            if (failed(levels)) return 1;
            problem = driver.afterFrame(game);
        }
        if (problem) {
            std::fprintf(stderr, "sparkrun: %s\n", problem->c_str());
            code = 1;
            break;
        }
    }
    if (auto problem = driver.finish(game)) {
        std::fprintf(stderr, "sparkrun: %s\n", problem->c_str());
        code = 1;
    }
    std::printf("%s\n", summaryLine(reportOf(game), game.frameCount()).c_str());
    return code;
}

}  // namespace sr
