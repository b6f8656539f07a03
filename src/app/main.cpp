#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "content/game_prefabs.h"
#include "content/game_scenes.h"
#include "content/level_checker.h"
#include "content/level_scenes.h"
#include "platform/game.h"
#include "platform/headless_device.h"
#include "platform/local_ads.h"
#include "platform/log.h"
#include "platform/prefs_store.h"

namespace {

constexpr float kHeadlessDelta = 1.0f / 62.0f;

std::filesystem::path prefsFolder(const sr::CommandLine& cl) {
    if (!cl.prefsDir.empty()) return cl.prefsDir;
    char* path = SDL_GetPrefPath("sparkrun", "sparkrun");
    if (!path) return std::filesystem::current_path() / "sparkrun-prefs";
    std::filesystem::path p(path);
    SDL_free(path);
    return p;
}

int runHeadless(const sr::CommandLine& cl, sr::Game& game) {
    game.openScene(cl.level);
    const long long frames = cl.frames.value_or(60LL * 62);
    for (long long i = 0; i < frames; ++i) game.frame(kHeadlessDelta);
    std::printf("summary: scene %d outcome running frames %llu\n", game.sceneIndex(),
                static_cast<unsigned long long>(game.frameCount()));
    return 0;
}

}  // namespace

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
    if (cl->checkLevels) return sr::runLevelChecker(cl->checkFiles, std::cout);

    sr::Log log;
    if (!cl->logFile.empty() && !log.openFile(cl->logFile)) {
        std::fprintf(stderr, "sparkrun: cannot open the log file '%s'\n", cl->logFile.c_str());
        return 2;
    }
    sr::PrefsStore prefs(prefsFolder(*cl), log);
    sr::HeadlessDevice device(log);
    sr::LocalAds ads;
    sr::LevelScenes levels(sr::defaultLevelFolder(), sr::gamePrefabs());
    sr::Game game(sr::GameServices{prefs, log, device, ads}, cl->seed);
    game.setSceneBuilder(sr::gameScenes(levels));
    return runHeadless(*cl, game);
}
