/*
 * Checks what a preferences store does when prefs.txt or its backup is damaged, missing or not a
 * regular file at load. The table test writes up to two files into a temporary folder, lets a
 * store load them, then follows the folder through a flush without changes, two real saves and a
 * restart. The verdict of parsePrefs on each text decides which files the test expects to be moved
 * aside, written again or left alone. The other tests cover repeated damage, a folder or a pipe in
 * the file's place, and a move that fails, which an in-memory file system can force.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

#include "platform/log.h"
#include "platform/memory_file_system.h"
#include "platform/prefs_store.h"
#include "platform/temp_folder.h"

namespace sr {
namespace {

using test::MemoryFileSystem;
using test::TempFolder;

// The two sets differ in altin and levelsayisi, and only kProgress has yildiz3, so the loaded
// values show whether they came from prefs.txt or from the backup.
const PrefsValues kProgress{{"altin", 1500}, {"levelsayisi", 12}, {"ses", 1}, {"yildiz3", 2}};
const PrefsValues kOlder{{"altin", 1400}, {"levelsayisi", 11}, {"ses", 1}};

struct QuietLog : Log {
    QuietLog() { setQuiet(true); }
    bool mentions(std::string_view text) const { return history().find(text) != std::string::npos; }
};

// Works on its own copy, so the shared constants stay whole. It gives the result expected when one
// key is dropped: with levelsayisi listed as both 12 and 30, neither value is believed and the key
// is absent after loading.
PrefsValues without(PrefsValues values, const std::string& key) {
    values.erase(key);
    return values;
}

// Expects text with bare line feeds: "ses 1\n" becomes "ses 1\r\n". The values stay readable, so
// this is a fault that can be salvaged in full.
std::string crlf(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

std::string junk() {
    std::string out;
    for (int i = 0; i < 300; ++i) out.push_back(static_cast<char>((i * 73 + 11) % 256));
    return out;
}

const std::string kGood = formatPrefs(kProgress);

// For both files, nullopt means that the file is not created, while an optional holding "" creates
// one of zero bytes. The two take different paths: an empty file is moved aside, a missing one is
// only reported.
struct DamagedCase {
    const char* name;
    std::optional<std::string> file;    // prefs.txt, absent when empty
    std::optional<std::string> backup;  // prefs.txt.bak
    PrefsValues loaded;
    const char* logged;
};

void PrintTo(const DamagedCase& damaged, std::ostream* out) { *out << damaged.name; }

class PrefsStoreDamage : public ::testing::TestWithParam<DamagedCase> {};

// The damaged file is kept aside byte for byte, the log says where and what was expected,
// the store holds what can be trusted, and no save ever writes over a damaged copy.
TEST_P(PrefsStoreDamage, IsMovedAsideReportedAndNeverOverwritten) {
    const DamagedCase& damaged = GetParam();
    TempFolder folder;
    if (damaged.file) folder.write("prefs.txt", *damaged.file);
    if (damaged.backup) folder.write("prefs.txt.bak", *damaged.backup);
    using Quality = ParsedPrefs::Quality;
    // An absent file gives nullopt, which equals no Quality value, so it counts as neither clean
    // nor salvaged in the checks below.
    const auto quality = [](const std::optional<std::string>& text) {
        return text ? std::optional(parsePrefs(*text).quality) : std::nullopt;
    };
    ASSERT_NE(quality(damaged.file), Quality::Clean);
    const bool backupReadsWell = quality(damaged.backup) == Quality::Clean;
    const bool backupSalvaged = quality(damaged.backup) == Quality::Salvaged;
    const bool fileSalvaged = quality(damaged.file) == Quality::Salvaged;
    // Trusted lines of a faulty file go back to disk as a clean file; a good backup is only read.
    const bool rewritten = fileSalvaged || backupSalvaged;

    QuietLog log;
    {
        PrefsStore store(folder.path(), log);
        EXPECT_EQ(store.values(), damaged.loaded);
        EXPECT_TRUE(log.mentions(damaged.logged)) << log.history();
        if (damaged.file) {
            EXPECT_EQ(folder.read("prefs.txt.damaged-1"), *damaged.file);
            EXPECT_TRUE(log.mentions((folder.path() / "prefs.txt.damaged-1").string())) << log.history();
        }
        // A salvaged prefs.txt already supplies the values, so nothing is asked of a bad backup in
        // that case. It has to be moved aside only when the store had to turn to it.
        if (damaged.backup && !backupReadsWell && !fileSalvaged) {
            EXPECT_EQ(folder.read("prefs.txt.bak.damaged-1"), *damaged.backup);
        }
        ASSERT_TRUE(store.flush());
        if (rewritten) {
            EXPECT_EQ(folder.read("prefs.txt"), formatPrefs(damaged.loaded));  // written back clean
        } else {
            EXPECT_FALSE(folder.has("prefs.txt"));  // nothing changed yet: nothing written
        }
        // Holds even when prefs.txt was just rewritten: the damaged file had left that name, so
        // the save had no previous file to put in the backup's place.
        if (backupReadsWell) {
            EXPECT_EQ(folder.read("prefs.txt.bak"), *damaged.backup);
        }

        // Two saves are needed: the second surely finds a prefs.txt to turn into the backup, so
        // both names have been written by the time the damaged copy is compared again.
        store.set("altin", 1);
        ASSERT_TRUE(store.flush());
        store.set("altin", 2);
        ASSERT_TRUE(store.flush());
    }
    if (damaged.file) {
        EXPECT_EQ(folder.read("prefs.txt.damaged-1"), *damaged.file);
    }
    // The store above is gone by now, so this one loads what a restart would find. A log without
    // warnings shows that the damage is dealt with once and not reported at each start.
    QuietLog again;
    PrefsValues expected = damaged.loaded;
    expected["altin"] = 2;
    EXPECT_EQ(PrefsStore(folder.path(), again).values(), expected);
    EXPECT_FALSE(again.mentions("error")) << again.history();
    EXPECT_FALSE(again.mentions("warning")) << again.history();
}

// A file that is cut short is rejected whole, even if its first lines read well, and the backup is
// used. A complete file with one bad line keeps its other lines and is preferred to a good backup,
// as KeyWithSpace shows by loading kProgress. In BeyondInt32 the value is 2 to the power of 32,
// which would turn into 0 if it were cut to 32 bits; the key is dropped instead. In
// BackupDamagedToo the 30 characters are the header line of 25 and "altin".
INSTANTIATE_TEST_SUITE_P(
    Table, PrefsStoreDamage,
    ::testing::Values(
        DamagedCase{"Empty", "", formatPrefs(kOlder), kOlder, "prefs.txt:1: expected the header"},
        DamagedCase{"EmptyWithoutBackup", "", std::nullopt, {}, "starting with empty preferences"},
        DamagedCase{"ZeroFilled", std::string(4096, '\0'), formatPrefs(kOlder), kOlder,
                    "prefs.txt:1: expected text, found the byte 0x00"},
        DamagedCase{"CutMidLine", kGood.substr(0, kGood.size() - 12), formatPrefs(kOlder), kOlder,
                    "prefs.txt:5: expected a line feed at the end of the line"},
        DamagedCase{"CutAtLineEnd", kGood.substr(0, kGood.size() - 6), formatPrefs(kOlder), kOlder,
                    "prefs.txt:5: expected the closing line"},
        DamagedCase{"BinaryJunk", junk(), formatPrefs(kOlder), kOlder, "prefs.txt:1: expected text, found the byte"},
        DamagedCase{"TooLarge", std::string(2 << 20, 'a'), formatPrefs(kOlder), kOlder, "larger than"},
        DamagedCase{"KeyWithSpace", kGood.substr(0, kGood.size() - 6) + "my key 3\n# end\n", formatPrefs(kOlder),
                    kProgress, "prefs.txt:6: expected one space between key and value"},
        DamagedCase{"BeyondInt32",
                    "# sparkrun preferences 1\naltin 4294967296\nlevelsayisi 12\nses 1\nyildiz3 2\n# end\n",
                    std::nullopt, without(kProgress, "altin"), "prefs.txt:2: expected a value within 32 bits"},
        DamagedCase{"DuplicateKey", kGood.substr(0, kGood.size() - 6) + "levelsayisi 30\n# end\n", std::nullopt,
                    without(kProgress, "levelsayisi"), "prefs.txt:6: expected each key once"},
        DamagedCase{"CrlfLineEnds", crlf(kGood), formatPrefs(kOlder), kProgress, "prefs.txt:1: expected lines ending"},
        DamagedCase{"BackupDamagedToo",
                    std::string(64, '\0'),
                    kGood.substr(0, 30),
                    {},
                    "prefs.txt.bak:2: expected a line feed"},
        DamagedCase{"BackupSalvaged", junk(), crlf(formatPrefs(kOlder)), kOlder, "prefs.txt.bak:1: expected lines"},
        DamagedCase{"MissingWithBackup", std::nullopt, formatPrefs(kOlder), kOlder, "prefs.txt is missing"}),
    [](const auto& test) { return std::string(test.param.name); });

// No value is set, so these stores write no prefs.txt of their own, and each round starts from the
// broken text alone. Round 2 finds damaged-1 taken and must use damaged-2.
TEST(PrefsStoreDamageRepeated, EveryDamagedCopyGetsItsOwnName) {
    TempFolder folder;
    for (int time = 1; time <= 3; ++time) {
        const std::string broken = "broken " + std::to_string(time);
        folder.write("prefs.txt", broken);
        QuietLog log;
        PrefsStore store(folder.path(), log);
        EXPECT_EQ(folder.read("prefs.txt.damaged-" + std::to_string(time)), broken);
    }
    EXPECT_EQ(folder.read("prefs.txt.damaged-1"), "broken 1");
}

TEST(PrefsStoreDamageRepeated, AnUnreadableFileIsMovedAsideToo) {
    TempFolder folder;
    folder.write("prefs.txt.bak", formatPrefs(kOlder));
    std::filesystem::create_directory(folder.path() / "prefs.txt");
    QuietLog log;
    PrefsStore store(folder.path(), log);
    EXPECT_EQ(store.values(), kOlder);
    EXPECT_TRUE(log.mentions("prefs.txt: expected a preferences file, found something that is not a regular file"))
        << log.history();
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "prefs.txt.damaged-1"));
}

// A damaged file that cannot be moved aside stays where it is, and saves refuse to write
// over it until it can be moved.
TEST(PrefsStoreDamageRepeated, ADamagedFileThatCannotMoveIsNotWrittenOver) {
    const std::string broken = "# sparkrun preferences 1\naltin 99";
    MemoryFileSystem files({{"/p/prefs.txt", broken}, {"/p/prefs.txt.bak", formatPrefs(kOlder)}});
    // Two renames fail: the attempt to move the file while loading, and the one made again by the
    // first flush. The third attempt, in the second flush, succeeds.
    files.fail(MemoryFileSystem::Call::Rename, std::errc::permission_denied, 2);
    QuietLog log;
    PrefsStore store("/p", log, files);
    EXPECT_EQ(store.values(), kOlder);
    store.set("altin", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(files.files()["/p/prefs.txt"], broken);
    EXPECT_TRUE(log.mentions("could not move /p/prefs.txt aside")) << log.history();

    // The refused change is still pending, so this flush needs no new set: it moves the damaged
    // file aside first and then saves.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(files.files()["/p/prefs.txt.damaged-1"], broken);
    PrefsValues expected = kOlder;
    expected["altin"] = 1;
    EXPECT_EQ(files.files()["/p/prefs.txt"], formatPrefs(expected));
    // The broken text must not take the backup's place, because until the save is done the backup
    // is the one good copy.
    EXPECT_EQ(files.files()["/p/prefs.txt.bak"], formatPrefs(kOlder));
}

// A pipe in the file's place is refused without waiting for a writer, set aside like a damaged
// file, and the backup is loaded.
TEST(PrefsStoreDamageRepeated, APipeIsSetAsideWithoutWaitingOnIt) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.path() / "prefs.txt").c_str(), 0644), 0);
    folder.write("prefs.txt.bak", formatPrefs(kOlder));
    QuietLog log;
    PrefsStore store(folder.path(), log);
    EXPECT_EQ(store.values(), kOlder);
    EXPECT_TRUE(log.mentions("prefs.txt: expected a preferences file, found something that is not a regular file"))
        << log.history();
    // The pipe itself was renamed; its content was neither read nor copied.
    EXPECT_TRUE(std::filesystem::is_fifo(folder.path() / "prefs.txt.damaged-1"));
    store.set("altin", 1);
    EXPECT_TRUE(store.flush()) << log.history();
    PrefsValues saved = kOlder;
    saved["altin"] = 1;
    EXPECT_EQ(folder.read("prefs.txt"), formatPrefs(saved));
}

}  // namespace
}  // namespace sr
