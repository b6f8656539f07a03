// The game loads every asset at start: sprites are parsed and sounds checked (they are
// synthesised when first played). Music is synthesised as it plays, a block at a time: a
// whole piece made at once against the slowest block of the same piece, its start included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/assets/music_stream.h"

static void LoadShippedAssets(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sr::AssetLibrary::load(SPARKRUN_ASSETS_DIR));
}
BENCHMARK(LoadShippedAssets)->Unit(benchmark::kMillisecond);

namespace {

const char* const kLongestPiece = "music_credits";

const sr::AssetLibrary& shippedAssets() {
    static const sr::AssetLibrary library = sr::AssetLibrary::load(SPARKRUN_ASSETS_DIR);
    return library;
}

// What a player waited for in a frame when a piece was made whole as it first played.
void MusicWholePiece(benchmark::State& state) {
    for (auto _ : state) {
        sr::AssetLibrary library = sr::AssetLibrary::load(SPARKRUN_ASSETS_DIR);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(library.sound(kLongestPiece));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel(kLongestPiece);
}
BENCHMARK(MusicWholePiece)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The mixer's blocks of 1024 frames, streamed through the piece once: the slowest, the first
// (the stream made, with the notes that ring into the start) and the mean.
void MusicStreamBlocks(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t kFrames = 1024;
    std::vector<std::int16_t> block(2 * kFrames);
    double slowest = 0, first = 0, total = 0;
    std::size_t blocks = 0;
    for (auto _ : state) {
        const std::size_t frames = shippedAssets().sound(kLongestPiece)->frames();
        auto start = Clock::now();
        auto stream = shippedAssets().musicStream(kLongestPiece, false);
        for (std::size_t done = 0; done < frames; done += kFrames, ++blocks) {
            stream->render(block.data(), kFrames);
            const auto end = Clock::now();
            const double seconds = std::chrono::duration<double>(end - start).count();
            if (done == 0) first = std::max(first, seconds);
            slowest = std::max(slowest, seconds);
            total += seconds;
            start = end;
        }
    }
    state.counters["slowest_block_us"] = slowest * 1e6;
    state.counters["first_block_us"] = first * 1e6;
    state.counters["mean_block_us"] = total / static_cast<double>(blocks) * 1e6;
    state.SetLabel(kLongestPiece);
}
BENCHMARK(MusicStreamBlocks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
