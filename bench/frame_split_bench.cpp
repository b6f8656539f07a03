// Where the frames of the typical level go: our fixed-step logic, our side of the physics
// step, Box2D's own step, contact dispatch, the per-frame logic and the safe points, in
// microseconds per frame over its playthrough; and the same world stepped with nothing but
// the physics. Without a playthrough the sandbox runs with the soak's monkey at the controls.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_runs.h"
#include "platform/physics.h"
#include "platform/scene_passes.h"
#include "runs/soak_monkey.h"

namespace sr::bench {
namespace {

using Part = FrameTimings::Part;
using Clock = std::chrono::steady_clock;

const fs::path kSandbox = defaultLevelFolder() / "00-sandbox.tmj";
constexpr int kSandboxFrames = 60 * 62;

void report(benchmark::State& state, const FrameTimings& t, double wholeSeconds, double frames,
            const std::string& label) {
    // Inside a frame, what the parts leave: the clock, the store's and the ads' ticks, scene loads.
    auto perFrame = [&](double seconds) { return benchmark::Counter(1e6 * seconds / frames); };
    double parts = 0;
    const std::pair<const char*, Part> named[] = {
        {"setups_us", Part::Setups},
        {"fixed_hooks_us", Part::FixedHooks},
        {"physics_sync_us", Part::PhysicsSync},
        {"box2d_step_us", Part::Simulation},
        {"contacts_us", Part::ContactDispatch},
        {"frame_hooks_us", Part::FrameHooks},
        {"safe_points_us", Part::SafePoints},
    };
    for (const auto& [name, part] : named) {
        state.counters[name] = perFrame(t.seconds(part));
        parts += t.seconds(part);
    }
    state.counters["rest_us"] = perFrame(wholeSeconds - parts);
    state.counters["frame_us"] = perFrame(wholeSeconds);
    state.SetLabel(label);
}

void BM_FrameSplit(benchmark::State& state) {
    const auto file = typicalReplay();
    double frames = 0;
    FrameTimings total;
    std::string label;
    for (auto _ : state) {
        HeadlessServices s;
        std::optional<Replay> replay;
        if (file) replay = Replay::load(*file);
        Game game(GameServices{s.prefs, s.log, s.device, s.ads}, replay ? replay->seed : 1);
        game.timings().on = true;
        if (replay) {
            game.setSceneBuilder(gameScenes(s.levels));
            label = "playthrough " + file->filename().string();
            if (auto problem = playReplay(game, *replay)) {
                state.SkipWithError(problem->c_str());
                return;
            }
        } else {
            label = "sandbox with the monkey";
            game.setSceneBuilder(gameScenes(s.levels, kSandbox));
            game.openScene(sceneIndexForFile(kSandbox));
            SoakMonkey monkey(1);
            for (int i = 0; i < kSandboxFrames; ++i) {
                monkey.beforeFrame(game, 1.0f / 62);
                game.frame(1.0f / 62);
            }
        }
        frames += static_cast<double>(game.frameCount());
        for (std::size_t p = 0; p < FrameTimings::kParts; ++p)
            total.add(static_cast<Part>(p), game.timings().seconds(static_cast<Part>(p)));
    }
    report(state, total, total.seconds(Part::Whole), frames, label);
}
BENCHMARK(BM_FrameSplit)->Unit(benchmark::kMillisecond)->Iterations(5);

// The typical level's world as loaded, stepped with no behaviour running: the physics alone.
void BM_PhysicsOnly(benchmark::State& state) {
    const auto file = typicalReplay();
    HeadlessServices s;
    Game game(GameServices{s.prefs, s.log, s.device, s.ads}, 1);
    if (file) {
        game.setSceneBuilder(gameScenes(s.levels));
        game.openScene(Replay::load(*file).level);
    } else {
        game.setSceneBuilder(gameScenes(s.levels, kSandbox));
        game.openScene(sceneIndexForFile(kSandbox));
    }
    Scene& scene = game.scene();
    game.timings().on = true;
    const auto start = Clock::now();
    for (auto _ : state) {
        scene.physics().step(game.time().fixedDelta());
        {
            const FrameTimings::Measure m(game.timings(), Part::ContactDispatch);
            scene.physics().dispatchContacts();
        }
        const FrameTimings::Measure m(game.timings(), Part::SafePoints);
        ScenePasses(scene).flush();
    }
    const double whole = std::chrono::duration<double>(Clock::now() - start).count();
    report(state, game.timings(), whole, static_cast<double>(state.iterations()),
           (file ? "world of " + file->filename().string() : std::string("world of the sandbox")) + ", per step");
}
BENCHMARK(BM_PhysicsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sr::bench
