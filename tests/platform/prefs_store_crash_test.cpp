#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "platform/log.h"
#include "platform/memory_file_system.h"
#include "platform/prefs_store.h"
#include "platform/temp_folder.h"

namespace sr {
namespace {

using test::MemoryFileSystem;

struct QuietLog : Log {
    QuietLog() { setQuiet(true); }
    bool mentions(std::string_view text) const { return history().find(text) != std::string::npos; }
};

void setAll(PrefsStore& store, const PrefsValues& values) {
    for (const auto& [key, value] : values) store.set(key, value);
}

// The state of the folder before the save that crashes.
struct Before {
    const char* name;
    std::vector<PrefsValues> saves;  // done and synced; the last one is the store's old state
};

class PrefsStoreCrash : public ::testing::TestWithParam<Before> {};

void PrintTo(const Before& before, std::ostream* out) { *out << before.name; }

// A power cut after any call of a save, with unsynced data kept, lost, zero-filled or half
// written and any subset of unsynced renames undone: loading gives the old store or the new
// one, never the defaults while a good copy exists, and never finds a damaged file. Once a
// save has completed, prefs.txt itself is always there and whole.
TEST_P(PrefsStoreCrash, EveryCrashStateOfASaveLoadsTheOldOrTheNewStore) {
    const std::vector<PrefsValues>& saves = GetParam().saves;
    const PrefsValues old = saves.empty() ? PrefsValues{} : saves.back();
    const PrefsValues changes{{"altin", 20}, {"levelsayisi", 3}, {"yildiz1", 3}};
    PrefsValues fresh = changes;
    fresh.insert(old.begin(), old.end());
    int states = 0;
    for (int calls = 0;; ++calls) {
        MemoryFileSystem files;
        QuietLog log;
        PrefsStore store("/p", log, files);
        for (const PrefsValues& values : saves) {
            setAll(store, values);
            ASSERT_TRUE(store.flush());
        }
        files.dieAfter(calls);
        setAll(store, changes);
        const bool saved = store.flush();
        for (const MemoryFileSystem::Disk& disk : files.crashStates()) {
            ++states;
            MemoryFileSystem after(disk);
            QuietLog afterLog;
            const PrefsStore loaded("/p", afterLog, after);
            if (saved) {
                EXPECT_EQ(loaded.values(), fresh) << "after " << calls << " calls";
            } else {
                EXPECT_TRUE(loaded.values() == old || loaded.values() == fresh) << "after " << calls << " calls";
            }
            EXPECT_FALSE(afterLog.mentions("damaged")) << afterLog.history();
            if (!saves.empty()) {
                EXPECT_FALSE(afterLog.mentions("restored")) << "after " << calls << " calls";
            }
        }
        if (saved) break;
    }
    EXPECT_GT(states, 30);
}

INSTANTIATE_TEST_SUITE_P(Table, PrefsStoreCrash,
                         ::testing::Values(Before{"FirstSave", {}}, Before{"SecondSave", {{{"altin", 10}}}},
                                           Before{"WithBackup", {{{"altin", 5}}, {{"altin", 10}, {"ses", 1}}}}),
                         [](const auto& test) { return std::string(test.param.name); });

constexpr int kKeys = 50;

// The child of the kill test: saves generation after generation of the store, each one a
// counter and keys derived from it. Through the pipe it reports the generation it loaded,
// then every acknowledged save.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& folder, int acknowledge) {
    Log log;
    log.setQuiet(true);
    PrefsStore store(folder, log);
    std::int32_t generation = store.get("counter");
    if (::write(acknowledge, &generation, sizeof generation) != sizeof generation) ::_exit(4);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        ++generation;
        store.set("counter", generation);
        for (int i = 0; i < kKeys; ++i) store.set("key" + std::to_string(i), generation ^ i);
        if (!store.flush()) ::_exit(3);
        if (::write(acknowledge, &generation, sizeof generation) != sizeof generation) ::_exit(4);
        if (std::chrono::steady_clock::now() > deadline) ::_exit(5);
    }
}

// A real process killed with SIGKILL at random moments of its saves, a thousand times: the
// store always loads, whole, with the last acknowledged save or the one after it. The delay
// runs from the end of the child's load, so that the kills fall on saves in any build.
TEST(PrefsStoreKill, AWriterKilledAtRandomMomentsKeepsTheLastAcknowledgedSaveOrTheNext) {
    constexpr int kKills = 1000;
    test::TempFolder folder;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    std::int32_t known = 0;
    int ahead = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            writeUntilKilled(folder.path(), pipe[1]);
        }
        ::close(pipe[1]);
        std::int32_t loaded = 0;
        ASSERT_EQ(::read(pipe[0], &loaded, sizeof loaded), static_cast<ssize_t>(sizeof loaded)) << "kill " << kill;
        ASSERT_EQ(loaded, known);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;

        std::int32_t acknowledged = known;
        std::int32_t next = 0;
        while (::read(pipe[0], &next, sizeof next) == sizeof next) acknowledged = next;
        ::close(pipe[0]);
        if (acknowledged > 0) {
            std::ifstream in(folder.path() / PrefsStore::kFileName, std::ios::binary);
            ASSERT_TRUE(in) << "kill " << kill << ": no prefs.txt";
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ASSERT_EQ(parsePrefs(text).quality, ParsedPrefs::Quality::Clean) << "kill " << kill;
        }

        QuietLog log;
        const PrefsStore store(folder.path(), log);
        const std::int32_t counter = store.get("counter");
        ASSERT_TRUE(counter == acknowledged || counter == acknowledged + 1)
            << "kill " << kill << ": loaded " << counter << ", acknowledged " << acknowledged;
        ASSERT_EQ(store.values().size(), counter == 0 ? 0u : kKeys + 1u) << "kill " << kill;
        for (int i = 0; i < kKeys && counter > 0; ++i) {
            ASSERT_EQ(store.get("key" + std::to_string(i)), counter ^ i) << "kill " << kill << " key " << i;
        }
        ASSERT_FALSE(log.mentions("error")) << log.history();
        ASSERT_FALSE(log.mentions("restored")) << "kill " << kill << ": " << log.history();
        if (counter == acknowledged + 1) ++ahead;
        known = counter;
    }
    for (const std::string& name : folder.names()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    std::printf("%d kills: %d saves; %d loads found the save after the last acknowledged one\n", kKills, known, ahead);
}

}  // namespace
}  // namespace sr
