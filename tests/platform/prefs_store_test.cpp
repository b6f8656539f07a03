/*
 * Checks the everyday behaviour of the preferences store: reading and changing values, refusing
 * keys, saving after a delay, keeping a backup and recovering from failed saves. Tests that need
 * real files use a temporary folder and compare its contents with formatPrefs. Those about timing
 * and failures use an in-memory file system, which counts the calls that change files and can make
 * a chosen call fail. A restart is played by building a second store on the same folder or on a
 * copy of the files.
 */
#include "platform/prefs_store.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/log.h"
#include "platform/memory_file_system.h"
#include "platform/temp_folder.h"

namespace sr {
namespace {

using test::MemoryFileSystem;
using test::TempFolder;
using Call = MemoryFileSystem::Call;

const PrefsValues kProgress{{"altin", 1500}, {"levelsayisi", 12}, {"ses", 1}, {"yildiz3", 2}};

// Quiet or not, the log keeps its history, and mentions searches all of it, so a match may come
// from any earlier step of the same test.
struct QuietLog : Log {
    QuietLog() { setQuiet(true); }
    bool mentions(std::string_view text) const { return history().find(text) != std::string::npos; }
};

// Adds to what the store holds: keys that are missing from values stay as they were.
void setAll(PrefsStore& store, const PrefsValues& values) {
    for (const auto& [key, value] : values) store.set(key, value);
}

// This store is given no folder, so it works purely in memory, and flush still reports success.
TEST(PrefsStore, AbsentKeysReadZeroAndKeysAreCaseSensitive) {
    PrefsStore store;
    EXPECT_FALSE(store.has("altin"));
    EXPECT_EQ(store.get("altin"), 0);

    store.set("altin", 15);
    store.set("Altin", -3);
    store.set("min", INT32_MIN);
    store.set("max", INT32_MAX);
    EXPECT_TRUE(store.has("altin"));
    EXPECT_EQ(store.get("altin"), 15);
    EXPECT_EQ(store.get("Altin"), -3);
    EXPECT_FALSE(store.has("ALTIN"));
    EXPECT_EQ(store.get("min"), INT32_MIN);
    EXPECT_EQ(store.get("max"), INT32_MAX);

    store.set("altin", 0);
    EXPECT_TRUE(store.has("altin"));  // a stored 0 is still present
    store.remove("altin");
    store.remove("never-there");
    EXPECT_FALSE(store.has("altin"));
    EXPECT_EQ(store.get("altin"), 0);
    EXPECT_TRUE(store.flush());
}

TEST(PrefsStore, RefusesKeysTheFileCannotHoldAndSaysWhy) {
    TempFolder folder;
    QuietLog log;
    {
        PrefsStore store(folder.path(), log);
        // In the file a space separates key and value, a line feed ends the entry, and the header
        // and closing line start with '#', so such keys could not be read back as written. The
        // empty key and the one with bytes outside ASCII are refused too.
        for (std::string_view key : {"", "my key", "#end", "line\nkey", "caf\xC3\xA9"}) {
            store.set(key, 1);
            EXPECT_FALSE(store.has(key));
            EXPECT_NE(log.lastLine().find("refused the key"), std::string::npos) << log.lastLine();
        }
        // The line feed is logged as the four characters \x0A, so a refused key cannot split its
        // log entry in two.
        EXPECT_TRUE(log.mentions("'line\\x0Akey'"));
        EXPECT_TRUE(store.values().empty());
    }
    EXPECT_FALSE(folder.has(PrefsStore::kFileName));  // nothing changed, nothing written
}

TEST(PrefsStore, KeepsValuesAcrossARestart) {
    TempFolder folder;
    QuietLog log;
    {
        // Neither nested nor prefs exists yet; the flush below succeeds only if the store creates
        // the whole path.
        PrefsStore store(folder.path() / "nested" / "prefs", log);
        setAll(store, kProgress);
        store.set("gone", 4);
        store.set("min", INT32_MIN);
        ASSERT_TRUE(store.flush());
        // Removals must count as changes too: with no flush after them, the closing save alone
        // takes both keys out of the file.
        store.remove("gone");
        store.remove("min");
    }  // the last changes are saved on the way out
    PrefsStore again(folder.path() / "nested" / "prefs", log);
    EXPECT_EQ(again.values(), kProgress);
    EXPECT_EQ(again.file(), folder.path() / "nested" / "prefs" / "prefs.txt");
    EXPECT_FALSE(log.mentions("warning")) << log.history();
    EXPECT_FALSE(log.mentions("error")) << log.history();
}

TEST(PrefsStore, EachSaveKeepsThePreviousFileAsTheBackup) {
    TempFolder folder;
    QuietLog log;
    PrefsStore store(folder.path(), log);
    // Traced: after the save of 2 the backup holds 1, and after the save of 3 it holds 2. The
    // first save has no earlier file to keep, so the backup is checked from the second on.
    for (int gold = 1; gold <= 3; ++gold) {
        store.set("altin", gold);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(folder.read("prefs.txt"), formatPrefs({{"altin", gold}}));
        if (gold > 1) {
            EXPECT_EQ(folder.read("prefs.txt.bak"), formatPrefs({{"altin", gold - 1}}));
        }
    }
    // The exact set of names also shows that no temporary file is left behind.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"prefs.txt", "prefs.txt.bak"}));
}

TEST(PrefsStore, SavesAQuarterSecondAfterTheFirstChangeAndOnlyWhenChanged) {
    MemoryFileSystem files;
    QuietLog log;
    PrefsStore store("/p", log, files);
    store.tick(5.0);
    EXPECT_EQ(files.changingCalls(), 0);

    store.set("altin", 15);
    store.tick(0.1);
    store.set("ses", 1);
    store.tick(0.1);
    EXPECT_EQ(files.changingCalls(), 0);
    // The ticks now add up to 0.26 s since altin was set, past the 0.25 s delay, but only to 0.16
    // s since ses was set. A delay that started again at each change would not have saved yet.
    store.tick(0.06);
    const int oneSave = files.changingCalls();
    EXPECT_GT(oneSave, 0);
    EXPECT_EQ(files.files()["/p/prefs.txt"], formatPrefs({{"altin", 15}, {"ses", 1}}));

    store.set("altin", 15);  // the same value is no change
    store.remove("absent");
    store.tick(1.0);
    EXPECT_TRUE(store.flush());
    // Neither the long tick nor the explicit flush may touch the disk when the values are the same
    // as those last saved.
    EXPECT_EQ(files.changingCalls(), oneSave);

    store.set("altin", 16);
    EXPECT_TRUE(store.flush());  // a scene change or quit does not wait
    EXPECT_EQ(files.files()["/p/prefs.txt"], formatPrefs({{"altin", 16}, {"ses", 1}}));
}

struct FailingCall {
    const char* name;
    Call call;
    std::errc error;
    int times;
    int after;
    const char* file;  // the file the log must name
};

void PrintTo(const FailingCall& param, std::ostream* out) { *out << param.name; }

class PrefsStoreFailures : public ::testing::TestWithParam<FailingCall> {};

// A store with a saved old state, whose next save of new values hits the failure.
TEST_P(PrefsStoreFailures, KeepTheOldFileAndTheValuesAndTheNextSaveWorks) {
    const FailingCall& failing = GetParam();
    const PrefsValues older{{"altin", 5}};
    const PrefsValues old{{"altin", 10}, {"levelsayisi", 2}};
    const PrefsValues fresh{{"altin", 20}, {"levelsayisi", 3}};
    MemoryFileSystem files;
    QuietLog log;
    {
        // Leaves a full history on disk: the flush saves older, and the end of the block saves
        // old, which turns older into the backup. The failing save therefore meets both an
        // existing prefs.txt and an existing backup.
        PrefsStore first("/p", log, files);
        setAll(first, older);
        ASSERT_TRUE(first.flush());
        setAll(first, old);
    }
    PrefsStore store("/p", log, files);
    setAll(store, fresh);
    // Set up only after the store has loaded, so that the failure hits the save and not the load.
    files.fail(failing.call, failing.error, failing.times, failing.after);

    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.values(), fresh);
    EXPECT_TRUE(log.mentions(failing.file)) << log.history();
    EXPECT_TRUE(log.mentions(std::make_error_code(failing.error).message())) << log.history();
    {
        // Restarts on a copy of the files, so that the check cannot disturb the store under test,
        // which still has its unsaved values.
        MemoryFileSystem copy(files.files());
        QuietLog quiet;
        const PrefsStore restarted("/p", quiet, copy);
        if (failing.call == Call::SyncFolder) {
            EXPECT_EQ(restarted.values(), fresh);  // renamed in place, only not yet known durable
        } else {
            // Whatever fails up to and including the rename, prefs.txt has not been replaced yet,
            // so a restart still finds the old state.
            EXPECT_EQ(restarted.values(), old);
        }
    }

    // The failure was set for a single call, so the same values now go through without being set
    // again.
    EXPECT_TRUE(store.flush());
    MemoryFileSystem copy(files.files());
    QuietLog quiet;
    const PrefsStore restarted("/p", quiet, copy);
    EXPECT_EQ(restarted.values(), fresh);
    EXPECT_FALSE(quiet.mentions("error")) << quiet.history();
}

// The new text is created, written, synced and closed as prefs.txt.tmp, the old file is linked as
// the backup, and the rename puts the new one in place. The folder sync comes after that, which is
// why its row alone expects the new values after a restart.
INSTANTIATE_TEST_SUITE_P(
    Table, PrefsStoreFailures,
    ::testing::Values(FailingCall{"CreateDenied", Call::Create, std::errc::permission_denied, 1, 0, "/p/prefs.txt.tmp"},
                      FailingCall{"DiskFull", Call::Write, std::errc::no_space_on_device, 1, 0, "/p/prefs.txt.tmp"},
                      FailingCall{"SyncFails", Call::Sync, std::errc::io_error, 1, 0, "/p/prefs.txt.tmp"},
                      FailingCall{"CloseFails", Call::Close, std::errc::io_error, 1, 0, "/p/prefs.txt.tmp"},
                      FailingCall{"BackupLinkFails", Call::Link, std::errc::permission_denied, 1, 0,
                                  "keep /p/prefs.txt as the backup"},
                      FailingCall{"RenameFails", Call::Rename, std::errc::read_only_file_system, 1, 0,
                                  "rename /p/prefs.txt.tmp to /p/prefs.txt"},
                      FailingCall{"FolderSyncFails", Call::SyncFolder, std::errc::io_error, 1, 0, "folder /p"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PrefsStore, RetriesAFailedSaveLaterNotEveryFrame) {
    MemoryFileSystem files;
    QuietLog log;
    PrefsStore store("/p", log, files);
    store.set("altin", 15);
    files.fail(Call::Write, std::errc::no_space_on_device);
    store.tick(PrefsStore::kSaveDelay);
    EXPECT_FALSE(files.exists("/p/prefs.txt"));
    const int failedSave = files.changingCalls();
    // Half the retry delay must cause no call at all; the second half completes the delay, and the
    // save, whose write no longer fails, goes through.
    store.tick(PrefsStore::kRetryDelay / 2);
    EXPECT_EQ(files.changingCalls(), failedSave);
    store.tick(PrefsStore::kRetryDelay / 2);
    EXPECT_EQ(files.files()["/p/prefs.txt"], formatPrefs({{"altin", 15}}));
}

}  // namespace
}  // namespace sr
