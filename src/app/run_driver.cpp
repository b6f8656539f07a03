/*
 * Decides how a run starts, how it is stepped and when it ends, and keeps its recording and trace.
 * Scene and seed come from one source: a replay, else a route, else the command line. The caller
 * attaches the driver before opening the start scene, asks over() before each frame, wraps the
 * frame in beforeFrame() and afterFrame(), and calls finish() once at the end. A returned text is
 * a problem or warning to report; nothing means carry on.
 */
#include "app/run_driver.h"

#include <fstream>
#include <stdexcept>

#include "content/map/tiled_reader.h"
#include "content/scenes/level_scenes.h"
#include "platform/game.h"
#include "runs/run_report.h"

namespace sr {

namespace {

constexpr float kFixedDelta = 1.0f / 62.0f;
// Without --frames or a replay a headless run stops after one minute of game time.
constexpr long long kHeadlessFrames = 60LL * 62;

// FNV-1a of the scene's level file; the main menu is built by code.
std::string levelHash(int sceneIndex, const std::filesystem::path& map) {
    // The menu has no file to read, so a fixed word stands in and compares equal in every menu
    // replay.
    if (sceneIndex == 0) return "menu";
    return fnv1aHex(readLevelText(map.empty() ? levelFile(defaultLevelFolder(), sceneIndex) : map));
}

}  // namespace

RunDriver::RunDriver(const CommandLine& cl)
    : frames_(cl.frames), fixedDelta_(cl.fixedDelta), recordFile_(cl.recordFile) {
    const std::filesystem::path map = cl.mapFile;
    if (!cl.replayFile.empty()) {
        player_.emplace(Replay::load(cl.replayFile));
        startScene_ = player_->replay().level;
        seed_ = player_->replay().seed;
        // A map may be given beside a replay only if it plays as the recorded scene. Changed
        // contents do not stop the run; levelWarning() reports them.
        if (!map.empty() && sceneIndexForFile(map) != startScene_)
            throw std::runtime_error(cl.replayFile + ": recorded in scene " + std::to_string(startScene_) + ", but " +
                                     cl.mapFile + " plays as scene " + std::to_string(sceneIndexForFile(map)));
    } else if (!cl.routeFile.empty()) {
        route_.emplace(Route::load(cl.routeFile), cl.routeFile, kFixedDelta);
        startScene_ = route_->route().level;
        seed_ = route_->route().seed;
        if (!map.empty() && sceneIndexForFile(map) != startScene_)
            throw std::runtime_error(cl.routeFile + ": written for scene " + std::to_string(startScene_) + ", but " +
                                     cl.mapFile + " plays as scene " + std::to_string(sceneIndexForFile(map)));
    } else {
        // Set only in this branch, because a replay or route has an end of its own.
        if (!frames_ && cl.headless) frames_ = kHeadlessFrames;
        startScene_ = map.empty() ? cl.level.value_or(0) : sceneIndexForFile(map);
        seed_ = cl.seed.value_or(1);
    }
    levelHash_ = levelHash(startScene_, map);
    if (!cl.traceFile.empty()) {
        trace_.open(cl.traceFile, std::ios::trunc);
        if (!trace_) throw std::runtime_error(cl.traceFile + ": cannot be written");
        // Without a route the list stays empty.
        if (route_) traced_ = route_->namedObjects();
    }
    // Recording while a replay plays takes down its presses with fresh checks.
    if (!recordFile_.empty()) {
        recording_.emplace();
        recording_->level = startScene_;
        recording_->levelHash = levelHash_;
        recording_->seed = seed_;
        recording_->frameDelta = kFixedDelta;
    }
}

int RunDriver::startScene() const { return startScene_; }
std::uint64_t RunDriver::seed() const { return seed_; }

std::optional<float> RunDriver::fixedDelta(bool headless) const {
    // The replay's own delta goes first, since its presses and checks are tied to frame numbers.
    // Recordings and routes force a fixed step in a window too; nothing means real elapsed time.
    if (player_) return player_->replay().frameDelta;
    if (headless || fixedDelta_ || recording_ || route_) return kFixedDelta;
    return std::nullopt;
}

std::optional<std::string> RunDriver::levelWarning() const {
    if (!player_) return std::nullopt;
    if (levelHash_ == player_->replay().levelHash) return std::nullopt;
    return "the level file has changed since the replay was recorded (hash " + levelHash_ + ", recorded " +
           player_->replay().levelHash + ")";
}

void RunDriver::attach(Game& game) {
    if (!recording_) return;
    // The observer keeps `this` and the game by reference, so the driver must stay in place while
    // the game can still report buttons.
    game.buttonObserver = [this, &game](const std::string& button, bool press) {
        // Noted for the coming frame: with frameCount() at 10, a press belongs to frame 11.
        recording_->events.push_back({game.frameCount() + 1, button, press});
    };
}

std::optional<std::string> RunDriver::beforeFrame(Game& game) {
    if (player_) return player_->beforeFrame(game);
    if (route_) return route_->beforeFrame(game);
    return std::nullopt;
}

std::optional<std::string> RunDriver::afterFrame(Game& game) {
    // Taken after the frame, and the same probe serves both the new recording and the replay's
    // comparison.
    const ReplayProbe probe = reportOf(game).probe;
    if (trace_.is_open()) trace_ << traceLine(game, traced_) << '\n';
    if (recording_ && game.frameCount() % kCheckInterval == 0) recording_->checks.push_back({game.frameCount(), probe});
    if (player_) return player_->afterFrame(game, probe);
    return std::nullopt;
}

bool RunDriver::over(std::uint64_t framesRun) const {
    // --frames goes first, so it can cut a replay or route short. The cast relies on the parser
    // refusing negative counts. In a window with none of the three, only the player ends the run.
    if (frames_) return framesRun >= static_cast<std::uint64_t>(*frames_);
    if (player_) return player_->finished(framesRun);
    if (route_) return route_->finished();
    return false;
}

std::optional<std::string> RunDriver::finish(Game& game) {
    if (!recording_) return std::nullopt;
    // This closing check covers the frames since the last interval, and it and endFrame must be
    // set before the save.
    recording_->checks.push_back({game.frameCount(), reportOf(game).probe});
    recording_->endFrame = game.frameCount();
    try {
        recording_->save(recordFile_);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return std::nullopt;
}

}  // namespace sr
