/*
 * Runs the game frame by frame and swaps scenes between frames. Each frame runs setups, then as
 * many fixed steps as the scaled time owes, then the frame hooks and the safe point, and only then
 * applies requested loads, so the scene being run stays in place throughout.
 */
#include "platform/game.h"

#include <algorithm>
#include <utility>

#include "platform/scene_passes.h"

namespace sr {

Game::Game(GameServices services, std::uint64_t seed) : services_(services), random_(seed) {
    scene_ = std::make_unique<Scene>(*this, 0);
}

Game::~Game() {
    // The scene goes first, while the services and other members still exist; the flush then
    // covers preferences changed during its teardown.
    scene_.reset();
    services_.prefs.flush();
}

std::unique_ptr<Scene> Game::build(int index) {
    auto scene = std::make_unique<Scene>(*this, index);
    if (builder_) builder_(*scene);
    scene->runCreatedHooks();
    return scene;
}

void Game::openScene(int index) {
    // The old scene is gone before the new one is built, so the builder must work on the scene it
    // is handed.
    scene_.reset();
    scene_ = build(index);
    services_.prefs.flush();
}

void Game::loadScene(int index) { pendingLoad_ = index; }

std::shared_ptr<const SceneLoad> Game::loadSceneInBackground(int index) {
    auto load = std::make_shared<SceneLoad>();
    load->index = index;
    // Asked between frames, the next frame counts as the asking one.
    load->requestedFrame = inFrame_ ? frames_ : frames_ + 1;
    backgroundLoads_.push_back(load);
    return load;
}

void Game::applyLoads() {
    if (pendingLoad_ >= 0) {
        // Taken before opening, so a load requested during the build survives until the next
        // frame. Waiting background loads are dropped and never report done.
        const int index = std::exchange(pendingLoad_, -1);
        backgroundLoads_.clear();
        openScene(index);
        return;
    }
    // The frame that asked has drawn its loading screen; the next one builds and swaps.
    if (!backgroundLoads_.empty() && backgroundLoads_.front()->requestedFrame < frames_) {
        // At most one per frame: a load requested in frame 10 is built at the end of frame 11,
        // beside the old scene.
        auto load = backgroundLoads_.front();
        backgroundLoads_.erase(backgroundLoads_.begin());
        auto next = build(load->index);
        load->done = true;
        scene_ = std::move(next);
        services_.prefs.flush();
    }
}

void Game::frame(float unscaledDelta) {
    inFrame_ = true;
    ++frames_;
    time_.frameDelta_ = unscaledDelta;
    ScenePasses s(*scene_);
    using Part = FrameTimings::Part;
    const FrameTimings::Measure whole(timings_, Part::Whole);

    {
        const FrameTimings::Measure m(timings_, Part::Setups);
        s.runSetups();
    }
    const double scaled = static_cast<double>(unscaledDelta) * time_.timeScale_;
    time_.fixedOwed_ = std::min(time_.fixedOwed_ + scaled, Time::kMaxCatchUp);
    // With a fixed step of 0.02, 0.045 owed runs two steps and carries 0.005 over. The time scale
    // is tested each round, so a step that pauses the game stops the rest.
    while (time_.timeScale_ > 0 && time_.fixedOwed_ >= time_.fixedDelta_) {
        time_.fixedOwed_ -= time_.fixedDelta_;
        time_.inFixedStep_ = true;
        s.runFixedStep();
        time_.inFixedStep_ = false;
    }
    time_.elapsed_ += unscaledDelta * time_.timeScale_;

    {
        const FrameTimings::Measure m(timings_, Part::FrameHooks);
        s.runFrame();
        s.runDelayed();
        s.runTasks();
        s.runAfterFrame();
    }
    {
        const FrameTimings::Measure m(timings_, Part::SafePoints);
        s.flush();
    }

    // Both get unscaled time, so they keep running while the game is paused.
    services_.ads.tick(unscaledDelta);
    services_.prefs.tick(unscaledDelta);
    inFrame_ = false;
    applyLoads();
}

}  // namespace sr
