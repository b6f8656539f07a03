#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/device.h"
#include "platform/frame_timings.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace sr {

// What a background load tells the task that started it.
struct SceneLoad {
    int index = 0;
    bool done = false;
    std::uint64_t requestedFrame = 0;
};

// The services a game runs with; the app shell and the test harness each make their own.
struct GameServices {
    PrefsStore& prefs;
    Log& log;
    DeviceServices& device;
    AdService& ads;
};

// The running game: the scene list, the active scene, time and the shared services.
// frame() runs one whole frame: fixed steps, frame hooks, delayed calls and tasks,
// after-frame hooks, then the safe point where destructions and scene loads take effect.
class Game {
public:
    static constexpr int kSceneCount = 31;  // 0 the main menu, 1 to 30 the levels

    // Builds the content of a scene for its index.
    using SceneBuilder = std::function<void(Scene&)>;

    Game(GameServices services, std::uint64_t seed);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    PrefsStore& prefs() { return services_.prefs; }
    Log& log() { return services_.log; }
    DeviceServices& device() { return services_.device; }
    AdService& ads() { return services_.ads; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    FrameTimings& timings() { return timings_; }

    void setSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
    Scene& scene() { return *scene_; }
    int sceneIndex() const { return scene_->index(); }
    std::uint64_t frameCount() const { return frames_; }

    // Replaces the active scene at the end of the current frame, or of the next one when asked
    // between frames (a button handler): never while the asking behaviour is still running.
    void loadScene(int index);
    // Builds the scene in the frame after this one, reports done, and lets it replace the
    // active scene at that frame's end. Several loads go in the order they were asked for.
    std::shared_ptr<const SceneLoad> loadSceneInBackground(int index);
    // Replaces the active scene now. Not callable from inside a frame.
    void openScene(int index);

    void frame(float unscaledDelta);

    // Told of every press and release of an on-screen button, with the button's name.
    std::function<void(const std::string& button, bool press)> buttonObserver;

private:
    std::unique_ptr<Scene> build(int index);
    void applyLoads();

    GameServices services_;
    Time time_;
    Random random_;
    Input input_;
    FrameTimings timings_;
    SceneBuilder builder_;
    std::unique_ptr<Scene> scene_;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads_;
    std::uint64_t frames_ = 0;
    bool inFrame_ = false;
};

}  // namespace sr
