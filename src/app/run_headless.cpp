/*
 * Plays a run with no window, one game step per call, and turns its outcome into an exit code.
 * start attaches the driver and opens the scene, frame puts each game step between the driver's
 * beforeFrame and afterFrame, and finish closes the driver and prints the summary. Problems go to
 * stderr, so stdout carries just the summary line.
 */
#include "app/run_headless.h"

#include <cstdio>

#include "app/run_driver.h"
#include "content/scenes/level_scenes.h"
#include "platform/game.h"
#include "runs/run_report.h"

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

HeadlessRun::HeadlessRun(RunDriver& driver, Game& game, LevelScenes& levels)
    : driver_(driver), game_(game), levels_(levels), delta_(*driver.fixedDelta(true)) {}

bool HeadlessRun::start() {
    driver_.attach(game_);
    game_.openScene(driver_.startScene());
    if (failed(levels_)) return false;
    if (auto warning = driver_.levelWarning()) std::fprintf(stderr, "sparkrun: warning: %s\n", warning->c_str());
    return true;
}

bool HeadlessRun::frame() {
    if (over_ || driver_.over(run_)) return false;
    // Counted before the step, so framesRun includes a frame that then fails.
    ++run_;
    std::optional<std::string> problem = driver_.beforeFrame(game_);
    if (!problem) {
        game_.frame(delta_);
        if (failed(levels_)) {
            // With broken_ set, finish returns before it reaches the driver's finish, so no
            // recording is written either.
            broken_ = over_ = true;
            return false;
        }
        problem = driver_.afterFrame(game_);
    }
    if (problem) {
        std::fprintf(stderr, "sparkrun: %s\n", problem->c_str());
        code_ = 1;
        over_ = true;
        return false;
    }
    return true;
}

int HeadlessRun::finish() {
    // A broken level file ends the run without a summary.
    if (broken_) return 1;
    // Also reached after a divergence; code_ is then already 1 and stays so.
    if (auto problem = driver_.finish(game_)) {
        std::fprintf(stderr, "sparkrun: %s\n", problem->c_str());
        code_ = 1;
    }
    std::printf("%s\n", summaryLine(reportOf(game_), game_.frameCount()).c_str());
    return code_;
}

int runHeadless(RunDriver& driver, Game& game, LevelScenes& levels) {
    HeadlessRun run(driver, game, levels);
    if (!run.start()) return 1;
    while (run.frame()) {
    }
    return run.finish();
}

}  // namespace sr
