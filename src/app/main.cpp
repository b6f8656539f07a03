/*
 * Picks one job from the command line and returns its exit code: 2 when the options cannot be
 * parsed, 1 when a file, a folder or the run's setup fails. The tools and the soak run return
 * early, before any preferences store is opened. A normal run then fills the shared RunParts in
 * order, first the log, then the driver, the store and the levels, and hands them to the windowed,
 * mix or headless loop.
 */
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_services.h"
#include "app/command_line.h"
#include "app/run_driver.h"
#include "app/run_headless.h"
#include "app/run_mix.h"
#include "app/run_parts.h"
#include "app/run_windowed.h"
#include "content/map/level_checker.h"
#include "content/map/tiled_object_types.h"
#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "platform/checked_files.h"
#include "platform/game.h"
#include "platform/local/headless_device.h"
#include "platform/local/local_ads.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "runs/soak_run.h"

// The page plays the game alone: the tools and the headless runs stay out of its download.
#ifdef __EMSCRIPTEN__
constexpr bool kWithTools = false;
#else
constexpr bool kWithTools = true;
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = sr::parseCommandLine(args, error);
    if (!cl) {
        std::fprintf(stderr, "sparkrun: %s\n%s", error.c_str(), sr::usageText());
        return 2;
    }
    if (cl->help) {
        std::printf("%s", sr::usageText());
        return 0;
    }
    // Returns before the outputs are tried, so an option such as --log has no effect on a level
    // check.
    if (kWithTools && cl->checkLevels) return sr::runLevelChecker(cl->checkFiles, std::cout);
    // Every file the run writes is tried before it starts, so that a run never ends in an
    // output it cannot write.
    for (const std::string* output :
         {&cl->tiledTypesFile, &cl->recordFile, &cl->traceFile, &cl->logFile, &cl->screenshotFile, &cl->mixFile})
        if (!output->empty())
            if (const std::string problem = sr::outputProblem(*output); !problem.empty()) {
                std::fprintf(stderr, "sparkrun: %s\n", problem.c_str());
                return 1;
            }
    if (kWithTools && !cl->tiledTypesFile.empty()) return sr::writeTiledObjectTypes(cl->tiledTypesFile, std::cout);

    // runWindowed gets a share of these parts, so they can outlive this function's own pointer.
    const auto parts = std::make_shared<sr::RunParts>();
    sr::Log& log = parts->log;
    // Opened before the soak run and the store, which both write to this log.
    if (!cl->logFile.empty() && !log.openFile(cl->logFile)) {
        std::fprintf(stderr, "sparkrun: %s: cannot be written\n", cl->logFile.c_str());
        return 1;
    }
    if (kWithTools && cl->soakSeconds)
        return sr::runSoak({*cl->soakSeconds, cl->seed.value_or(1), sr::defaultLevelFolder()}, log, std::cout);
    const std::filesystem::path prefsFolder = sr::prefsFolder(*cl);
    if (const std::string problem = sr::PrefsStore::folderProblem(prefsFolder); !problem.empty()) {
        std::fprintf(stderr, "sparkrun: %s\n", problem.c_str());
        return 1;
    }
    try {
        // Loads the replay or route and settles scene and seed. One that belongs to another scene
        // than --map's throws, and the run ends before a store or window exists.
        parts->driver.emplace(*cl);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "sparkrun: %s\n", e.what());
        return 1;
    }
    sr::PrefsStore& prefs = parts->prefs.emplace(prefsFolder, log);
    sr::LevelScenes& levels = parts->levels.emplace(sr::defaultLevelFolder(), sr::gamePrefabs());
    // With kWithTools false the page takes this path even when --headless was given.
    if (!kWithTools || !cl->headless) return sr::runWindowed(parts, cl->mapFile, cl->screenshotFile);

    sr::RunDriver& driver = *parts->driver;
    // Declared before the game that uses it, so it is destroyed after it.
    sr::HeadlessDevice device(log);
    sr::Game game(sr::GameServices{prefs, log, device, parts->ads}, driver.seed());
    game.setSceneBuilder(sr::gameScenes(levels, cl->mapFile));
    // Tested first because --mix also sets headless and would otherwise end up in the plain
    // headless run.
    if (!cl->mixFile.empty()) return sr::runMix(driver, game, levels, log, cl->mixFile);
    return sr::runHeadless(driver, game, levels);
}
