#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/store/prefs_file.h"

namespace sr {

class FileSystem;
class Log;

// The preferences store: a persistent map from case-sensitive ASCII keys to 32-bit signed
// integers. The file is readable text, one "key value" a line; saves are atomic and durable
// (temporary file, flush, rename, flush of the folder) and keep the previous good file as a
// backup. A damaged file is moved aside and reported; the store then starts from the backup
// when that reads well, otherwise empty, and never overwrites good progress with empty progress.
// docs/preferences.md describes the file and why each step is there.
class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.txt";
    // Real seconds from the first unsaved change to the save that tick() makes, and from a
    // failed save to the next try.
    static constexpr double kSaveDelay = 0.25;
    static constexpr double kRetryDelay = 2.0;

    // Why `folder` cannot hold the store (something else in its place, it cannot be created or
    // written), or empty when it can; creates it when missing.
    static std::string folderProblem(const std::filesystem::path& folder);

    // A store that lives in memory only (tests, tools).
    PrefsStore();
    // A store kept in `folder` (created when missing), loaded at once.
    PrefsStore(std::filesystem::path folder, Log& log);
    // The same through another file system (tests that fail calls or simulate crashes).
    PrefsStore(std::filesystem::path folder, Log& log, FileSystem& files);
    // Saves what is still unsaved.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool has(std::string_view key) const;
    std::int32_t get(std::string_view key) const;  // 0 when absent
    // A key the file could not hold (see prefsKeyProblem) is refused with a logged error.
    void set(std::string_view key, std::int32_t value);
    void remove(std::string_view key);

    // Writes the file now if anything changed since the last save. Returns false when the
    // save failed; the values stay in memory and the next save tries again.
    bool flush();
    // Called every frame with real seconds: saves a changed store at most a few times a second.
    void tick(double realSeconds);

    const PrefsValues& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

private:
    enum class ReadOutcome { Missing, Clean, Salvaged, Unusable };

    void load();
    ReadOutcome readInto(const std::filesystem::path& path);
    void report(const std::filesystem::path& path, const ParsedPrefs& parsed);
    void keepAside(const std::filesystem::path& damaged);
    bool moveAside(const std::filesystem::path& damaged);
    bool save();
    bool saveFailed(const std::string& what, const std::error_code& error);
    void changed();

    PrefsValues values_;
    FileSystem* files_ = nullptr;
    Log* log_ = nullptr;
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::filesystem::path backup_;
    std::filesystem::path temp_;
    // Damaged files that could not be moved aside yet; no save writes over them.
    std::vector<std::filesystem::path> stuck_;
    // The file holds the store's own last save, so the next save turns it into the backup.
    bool fileIsGood_ = false;
    bool dirty_ = false;
    double waited_ = 0;
    double delay_ = kSaveDelay;
};

}  // namespace sr
