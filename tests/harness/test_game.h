#pragma once
#include <functional>
#include <string_view>

#include "platform/game.h"
#include "platform/local/headless_device.h"
#include "platform/local/local_ads.h"
#include "platform/log.h"
#include "platform/prefs_store.h"

namespace sr::test {

// The first object of the scene with that name, or nullptr.
inline Object* named(Scene& scene, std::string_view name) {
    for (auto& o : scene.objects())
        if (o->name == name) return o.get();
    return nullptr;
}

// A headless game for tests: in-memory store, quiet log, recording device, local ads.
// Build objects in scene(), then step frames with a fixed delta; contacts come from the
// real physics of the scene.
class TestGame {
public:
    static constexpr float kFrame = 1.0f / 62.0f;

    explicit TestGame(int sceneIndex = 1, std::function<void(Scene&)> builder = {}) {
        log.setQuiet(true);
        ads.latency = 0;
        game.setSceneBuilder(std::move(builder));
        game.openScene(sceneIndex);
    }

    Scene& scene() { return game.scene(); }
    // Runs the created hooks of what the test built, as a loaded level would.
    void ready() { scene().runCreatedHooks(); }

    void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) game.frame(dt);
    }
    // Steps whole frames until at least `seconds` of frame time have passed.
    void stepSeconds(float seconds, float dt = kFrame) {
        for (float t = 0; t < seconds; t += dt) game.frame(dt);
    }
    // Steps until the condition holds or `maxFrames` pass; returns whether it held.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 10000, float dt = kFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            game.frame(dt);
        }
        return done();
    }

    Log log;
    PrefsStore prefs;
    HeadlessDevice device{log};
    LocalAds ads;
    Game game{GameServices{prefs, log, device, ads}, 1};
};

}  // namespace sr::test
