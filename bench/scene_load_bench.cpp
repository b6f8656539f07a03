// Building each scene: the main menu and every level file, sandboxes included, as a level
// start or a background load builds it (reading and checking the file, the prefabs, the
// created hooks). The old scene's teardown is not counted.
#include <benchmark/benchmark.h>

#include <set>

#include "bench_runs.h"

namespace sr::bench {
namespace {

void loadScene(benchmark::State& state, const fs::path& file) {
    HeadlessServices s;
    Game game(GameServices{s.prefs, s.log, s.device, s.ads}, 1);
    const Game::SceneBuilder builder = gameScenes(s.levels, file.empty() ? fs::path{} : file);
    bool build = false;
    game.setSceneBuilder([&](Scene& scene) {
        if (build) builder(scene);
    });
    const int index = file.empty() ? 0 : sceneIndexForFile(file);
    for (auto _ : state) {
        state.PauseTiming();
        build = false;
        game.openScene(index);  // an empty scene, so that the timed load tears down nothing
        build = true;
        state.ResumeTiming();
        game.openScene(index);
    }
    if (auto failure = s.levels.takeFailure()) state.SkipWithError(failure->c_str());
    state.counters["objects"] = static_cast<double>(game.scene().objectCount());
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("SceneLoad/main-menu", loadScene, fs::path{})->Unit(benchmark::kMillisecond);
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(defaultLevelFolder()))
        if (entry.path().extension() == ".tmj") files.insert(entry.path());
    for (const auto& file : files)
        benchmark::RegisterBenchmark(("SceneLoad/" + file.stem().string()).c_str(), loadScene, file)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace sr::bench
