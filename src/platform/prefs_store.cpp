/*
 * Keeps a map of integers in memory and mirrors it to a text file. Construction reads the main
 * file and turns to the backup only when that is missing or unusable. Edits mark the store dirty;
 * tick(), flush() or the destructor then leads to save(), which writes a temporary file, links the
 * old file as the backup and renames the new one into place. Files that do not parse cleanly are
 * moved aside first, and no save proceeds while one is stuck in place. A memory-only store has
 * null files_ and log_, so flush() and tick() return early.
 */
#include "platform/prefs_store.h"

#include <cstdio>

#include "platform/checked_files.h"
#include "platform/log.h"
#include "platform/store/file_system.h"

namespace sr {

namespace {

// Far above any real store; a larger file is junk and is not read into memory.
constexpr std::size_t kMaxFileSize = 1 << 20;

// Appends to the whole name instead of replacing the extension: prefs.txt becomes prefs.txt.bak.
std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path out = path;
    out += suffix;
    return out;
}

// A refused key as the log may show it: anything unprintable as \xNN.
std::string describeKey(std::string_view key) {
    std::string out = "'";
    for (const char c : key) {
        // Where char is signed, a byte such as 0xE9 would be negative and print as FFFFFFE9
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte <= 0x7E) {
            out.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out.append(escaped);
        }
    }
    return out + "'";
}

}  // namespace

std::string PrefsStore::folderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
        return folder.string() + ": expected a folder for the preferences, found a file";
    std::filesystem::create_directories(folder, error);
    if (error) return folder.string() + ": cannot create the folder for the preferences: " + error.message();
    // Asks about the temporary name, the first file save() creates, and not about prefs.txt
    // itself.
    return outputProblem(withSuffix(folder / kFileName, ".tmp"));
}

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(std::filesystem::path folder, Log& log) : PrefsStore(std::move(folder), log, realFileSystem()) {}

// Each path is built from an earlier member, so folder_ and file_ must stay declared before the
// paths derived from them. The log and the file system are held by pointer and must outlive the
// store, whose destructor still saves through them.
PrefsStore::PrefsStore(std::filesystem::path folder, Log& log, FileSystem& files)
    : files_(&files),
      log_(&log),
      folder_(std::move(folder)),
      file_(folder_ / kFileName),
      backup_(withSuffix(file_, ".bak")),
      temp_(withSuffix(file_, ".tmp")) {
    load();
}

PrefsStore::~PrefsStore() { flush(); }

bool PrefsStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

// An absent key and a stored 0 read the same; has() tells them apart.
std::int32_t PrefsStore::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void PrefsStore::set(std::string_view key, std::int32_t value) {
    // Checked before the map is touched, so a refused key leaves neither an entry nor a pending
    // save.
    if (const std::string_view problem = prefsKeyProblem(key); !problem.empty()) {
        if (log_) log_->error("preferences: refused the key " + describeKey(key) + ": " + std::string(problem));
        return;
    }
    // A new key is a change even when its value is 0, while writing the value already held causes
    // no save.
    const auto [entry, inserted] = values_.try_emplace(std::string(key), value);
    if (!inserted) {
        if (entry->second == value) return;
        entry->second = value;
    }
    changed();
}

void PrefsStore::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    changed();
}

void PrefsStore::changed() {
    // Only the first unsaved change starts the clock, so steady changes cannot put the save off:
    // changes at 0, 0.1 and 0.2 seconds go out together at about 0.25. After a failed save the
    // store is still dirty, so new changes do not shorten the retry delay.
    if (dirty_) return;
    dirty_ = true;
    waited_ = 0;
    delay_ = kSaveDelay;
}

bool PrefsStore::flush() {
    if (!files_ || !dirty_) return true;
    const bool saved = save();
    // A failed save leaves the store dirty, which is what makes tick() try again after
    // kRetryDelay.
    if (saved) dirty_ = false;
    waited_ = 0;
    delay_ = saved ? kSaveDelay : kRetryDelay;
    return saved;
}

void PrefsStore::tick(double realSeconds) {
    if (!files_ || !dirty_) return;
    waited_ += realSeconds;
    if (waited_ >= delay_) flush();
}

void PrefsStore::load() {
    if (const std::error_code error = files_->makeFolder(folder_)) {
        log_->error("preferences: could not create the folder " + folder_.string() + ": " + error.message());
    }
    const ReadOutcome file = readInto(file_);
    if (file == ReadOutcome::Clean) {
        // Set only when the main file was read cleanly. In the other outcomes it stays false, so
        // the next save does not link prefs.txt over the backup.
        fileIsGood_ = true;
        return;
    }
    // Values salvaged from the main file win over the backup, which is then not even read.
    // readInto() has already marked the store dirty.
    if (file == ReadOutcome::Salvaged) {
        log_->warn("preferences: loaded the " + std::to_string(values_.size()) + " trusted values of " +
                   file_.string() + "; the lines reported were skipped");
        return;
    }
    const ReadOutcome backup = readInto(backup_);
    // Only when both are missing is this silent; a damaged main file with no backup goes on to the
    // error below.
    if (file == ReadOutcome::Missing && backup == ReadOutcome::Missing) return;  // the first run
    if (backup == ReadOutcome::Clean || backup == ReadOutcome::Salvaged) {
        log_->warn("preferences: " + std::string(file == ReadOutcome::Missing ? file_.string() + " is missing; " : "") +
                   "restored " + std::to_string(values_.size()) + " values from the backup " + backup_.string());
        return;
    }
    log_->error("preferences: no readable copy is left in " + folder_.string() +
                "; starting with empty preferences (damaged files are kept beside it)");
}

// Replaces values_ only on Clean or Salvaged, so an unusable file leaves the map as it was.
PrefsStore::ReadOutcome PrefsStore::readInto(const std::filesystem::path& path) {
    std::string text;
    if (const std::error_code error = files_->read(path, kMaxFileSize, text)) {
        if (error == std::errc::no_such_file_or_directory) return ReadOutcome::Missing;
        if (error == std::errc::file_too_large) {
            log_->error(path.string() + ": expected a preferences file, found one larger than " +
                        std::to_string(kMaxFileSize) + " bytes");
        } else if (error == std::errc::invalid_argument) {
            log_->error(path.string() + ": expected a preferences file, found something that is not a regular file");
        } else {
            log_->error("preferences: could not read " + path.string() + ": " + error.message());
        }
        // Any failure except a missing file leads here, read errors included, so that a later save
        // does not replace contents nobody could read.
        keepAside(path);
        return ReadOutcome::Unusable;
    }
    ParsedPrefs parsed = parsePrefs(text);
    if (parsed.quality == ParsedPrefs::Quality::Clean) {
        values_ = std::move(parsed.values);
        return ReadOutcome::Clean;
    }
    report(path, parsed);
    keepAside(path);
    if (parsed.quality == ParsedPrefs::Quality::Unusable) return ReadOutcome::Unusable;
    values_ = std::move(parsed.values);
    changed();  // the trusted values go back to disk as a clean file
    return ReadOutcome::Salvaged;
}

void PrefsStore::report(const std::filesystem::path& path, const ParsedPrefs& parsed) {
    const Log::Level level = parsed.quality == ParsedPrefs::Quality::Unusable ? Log::Level::Error : Log::Level::Warning;
    for (const PrefsProblem& problem : parsed.problems) {
        log_->write(level, path.string() + ":" + std::to_string(problem.line) + ": " + problem.expected);
    }
    if (parsed.moreProblems > 0) {
        log_->write(level, path.string() + ": " + std::to_string(parsed.moreProblems) + " more lines like these");
    }
}

void PrefsStore::keepAside(const std::filesystem::path& damaged) {
    // A file that cannot be moved now is remembered, and save() tries it again before writing
    // anything.
    if (!moveAside(damaged)) stuck_.push_back(damaged);
}

bool PrefsStore::moveAside(const std::filesystem::path& damaged) {
    std::filesystem::path target;
    // Takes the first free number, so earlier damaged copies survive: with .damaged-1 present the
    // next becomes .damaged-2.
    for (int n = 1;; ++n) {
        target = withSuffix(damaged, ".damaged-" + std::to_string(n));
        if (!files_->exists(target)) break;
    }
    if (const std::error_code error = files_->rename(damaged, target)) {
        log_->error("preferences: could not move " + damaged.string() + " aside to " + target.string() + ": " +
                    error.message() + "; no save writes over it until it is moved");
        return false;
    }
    log_->warn("preferences: kept the damaged file as " + target.string());
    return true;
}

bool PrefsStore::save() {
    // Must come first, since the rename at the end would replace a damaged file still in place. An
    // entry is popped only once moved, so a failure keeps the rest for the next try.
    while (!stuck_.empty()) {
        if (!moveAside(stuck_.back())) return false;
        stuck_.pop_back();
    }

    // A complete, synced temporary file first: until the rename the old file stays untouched.
    const std::string text = formatPrefs(values_);
    FileSystem::Handle handle = -1;
    if (const std::error_code error = files_->create(temp_, handle)) {
        return saveFailed("create " + temp_.string(), error);
    }
    std::string action = "write ";
    std::error_code error = files_->write(handle, text);
    if (!error) {
        action = "flush ";
        error = files_->sync(handle);
    }
    // Closes the handle even after a failed write or sync, so it does not leak; the earlier error
    // is the one reported.
    const std::error_code closed = files_->close(handle);
    if (error) return saveFailed(action + temp_.string(), error);
    if (closed) return saveFailed("close " + temp_.string(), closed);

    // The last good save becomes the backup as a second name of the same file, so that
    // prefs.txt stays in place until the one rename below replaces it.
    if (fileIsGood_ && (error = files_->linkAs(file_, backup_))) {
        return saveFailed("keep " + file_.string() + " as the backup " + backup_.string(), error);
    }
    if ((error = files_->rename(temp_, file_)))
        return saveFailed("rename " + temp_.string() + " to " + file_.string(), error);
    // Set before the folder is flushed because the rename has already put the new file in place.
    // If that flush fails the store stays dirty and the next try writes everything again.
    fileIsGood_ = true;
    if ((error = files_->syncFolder(folder_))) return saveFailed("flush the folder " + folder_.string(), error);
    return true;
}

// Always returns false, so save() can log and fail in one statement.
bool PrefsStore::saveFailed(const std::string& what, const std::error_code& error) {
    log_->error("preferences: could not " + what + ": " + error.message() +
                "; the values stay in memory and the next save tries again");
    return false;
}

}  // namespace sr
