#pragma once
// What the game-level benchmarks share: the shipped playthroughs, a headless game with a fresh
// store that builds the shipped levels, and the level they take as the typical one.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "content/prefabs/game_prefabs.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/level_scenes.h"
#include "platform/game.h"
#include "platform/local/headless_device.h"
#include "platform/local/local_ads.h"
#include "platform/replay.h"
#include "runs/run_report.h"

namespace sr::bench {

namespace fs = std::filesystem;

// NN.replay in assets/replays, in level order; none while the levels are being made.
inline std::vector<fs::path> replayFiles() {
    const fs::path folder = fs::path(SPARKRUN_ASSETS_DIR) / "replays";
    std::vector<fs::path> files;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (std::regex_match(entry.path().filename().string(), std::regex(R"(\d\d\.replay)")))
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The typical level is a mid-spring one: the playthrough closest to level 5.
inline std::optional<fs::path> typicalReplay() {
    std::optional<fs::path> best;
    int bestDistance = 1000;
    for (const auto& file : replayFiles()) {
        const int distance = std::abs(std::stoi(file.filename().string()) - 5);
        if (distance < bestDistance) {
            best = file;
            bestDistance = distance;
        }
    }
    return best;
}

// Services as a headless run has them, with the store in memory, so every run starts fresh.
struct HeadlessServices {
    HeadlessServices() { log.setQuiet(true); }
    Log log;
    PrefsStore prefs;
    HeadlessDevice device{log};
    LocalAds ads;
    LevelScenes levels{defaultLevelFolder(), gamePrefabs()};
};

// Plays the replay from its first frame in `game` (whose builder is set) and calls `afterFrame`
// after each frame (a window draws there). Returns the divergence, if the replay diverged.
inline std::optional<std::string> playReplay(Game& game, const Replay& replay,
                                             const std::function<void()>& afterFrame = {}) {
    ReplayPlayer player(replay);
    game.openScene(replay.level);
    for (std::uint64_t frames = 0; !player.finished(frames); ++frames) {
        if (auto problem = player.beforeFrame(game)) return problem;
        game.frame(replay.frameDelta);
        if (afterFrame) afterFrame();
        if (auto problem = player.afterFrame(game, reportOf(game).probe)) return problem;
    }
    return std::nullopt;
}

}  // namespace sr::bench
