// The game loads every asset at start: sprites are parsed and all sounds and music synthesised.
#include <benchmark/benchmark.h>

#include "platform/assets/assets.h"

static void LoadShippedAssets(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sr::AssetLibrary::load(SPARKRUN_ASSETS_DIR));
}
BENCHMARK(LoadShippedAssets)->Unit(benchmark::kMillisecond);
