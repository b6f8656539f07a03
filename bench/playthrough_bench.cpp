// Every shipped playthrough headless, from a fresh store: frames per second and total time.
#include <benchmark/benchmark.h>

#include "bench_runs.h"

namespace sr::bench {
namespace {

void playThrough(benchmark::State& state, const fs::path& file) {
    // Read once, outside the timing; building the services and the game is timed with the play.
    const Replay replay = Replay::load(file);
    std::uint64_t frames = 0;
    for (auto _ : state) {
        HeadlessServices s;
        Game game(GameServices{s.prefs, s.log, s.device, s.ads}, replay.seed);
        game.setSceneBuilder(gameScenes(s.levels));
        if (auto problem = playReplay(game, replay)) {
            state.SkipWithError(problem->c_str());
            return;
        }
        // One run's count, not a sum, because the rate below multiplies it by the iterations: 600
        // frames in each of 3 runs over 1.5 s give 1200.
        frames = game.frameCount();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate);
}

// Runs while statics are initialised, since the benchmark names depend on the files found.
const bool kRegistered = [] {
    const auto files = replayFiles();
    for (const auto& file : files)
        benchmark::RegisterBenchmark(("Playthrough/" + file.stem().string()).c_str(), playThrough, file)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    if (files.empty())
        benchmark::RegisterBenchmark("Playthrough/none", [](benchmark::State& state) {
            // The empty loop has to run: the library treats returning before the loop has finished
            // as an error.
            for (auto _ : state) {
            }
            state.SetLabel("no playthroughs in assets/replays yet");
        })->Iterations(1);
    return true;
}();

}  // namespace
}  // namespace sr::bench
