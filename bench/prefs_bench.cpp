/*
 * Times the preferences store in three ways: a save after one changed value, opening a store on a
 * filled folder and reading a key, and formatting and parsing the values in memory. The two that
 * use the disk work in a temporary folder of their own, declared before the stores so that it is
 * removed after they are destroyed.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/store/prefs_file.h"

namespace {

constexpr int kKeys = 50;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sparkrun-bench-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in the string's own buffer. On failure path_
        // stays empty and the destructor removes nothing.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        // With an error code, remove_all reports a failed removal without throwing a filesystem
        // error out of the destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void fill(sr::PrefsStore& store, int salt) {
    for (int i = 0; i < kKeys; ++i) store.set("yildiz" + std::to_string(i), i * 1000 + salt);
}

// One save as the game makes it: a changed value, then the whole durable write.
void BM_PrefsFlush(benchmark::State& state) {
    ScratchFolder folder;
    sr::Log log;
    log.setQuiet(true);
    sr::PrefsStore store(folder.path(), log);
    fill(store, 0);
    store.flush();
    int gold = 0;
    for (auto _ : state) {
        // The value differs each time, so each flush has a change to save beside the 50 keys
        // already there.
        store.set("altin", ++gold);
        if (!store.flush()) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_PrefsFlush)->Unit(benchmark::kMicrosecond);

// Loading the store at start-up.
void BM_PrefsLoad(benchmark::State& state) {
    ScratchFolder folder;
    sr::Log log;
    log.setQuiet(true);
    {
        sr::PrefsStore store(folder.path(), log);
        fill(store, 1);
    }
    for (auto _ : state) {
        sr::PrefsStore store(folder.path(), log);
        benchmark::DoNotOptimize(store.get("yildiz7"));
    }
}
BENCHMARK(BM_PrefsLoad)->Unit(benchmark::kMicrosecond);

// The text alone, without the disk.
void BM_PrefsFormatAndParse(benchmark::State& state) {
    sr::PrefsValues values;
    for (int i = 0; i < kKeys; ++i) values["yildiz" + std::to_string(i)] = i * 1000;
    for (auto _ : state) benchmark::DoNotOptimize(sr::parsePrefs(sr::formatPrefs(values)));
}
BENCHMARK(BM_PrefsFormatAndParse)->Unit(benchmark::kMicrosecond);

}  // namespace
