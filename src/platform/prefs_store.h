#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace sr {

class Log;

// The preferences store: a persistent map from case-sensitive ASCII keys to 32-bit signed
// integers. The file is readable text, one "key value" a line; saves are atomic and durable
// (temporary file, flush, rename, flush of the folder) and keep the previous good file as a
// backup. A damaged file is moved aside and reported; the store then starts from the backup
// when that reads well, otherwise empty, and never overwrites good progress with empty progress.
class PrefsStore {
public:
    // A store that lives in memory only (tests, tools).
    PrefsStore();
    // A store kept in `folder` (created when missing), loaded at once.
    PrefsStore(std::filesystem::path folder, Log& log);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool has(std::string_view key) const;
    std::int32_t get(std::string_view key) const;  // 0 when absent
    void set(std::string_view key, std::int32_t value);
    void remove(std::string_view key);

    // Writes the file now if anything changed since the last save. Returns false when the
    // save failed; the values stay in memory and the next save tries again.
    bool flush();
    // Called every frame with real seconds: saves a changed store at most a few times a second.
    void tick(double realSeconds);

    const std::map<std::string, std::int32_t, std::less<>>& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::map<std::string, std::int32_t, std::less<>> values_;
    std::filesystem::path folder_;
    std::filesystem::path file_;
    Log* log_ = nullptr;
    bool dirty_ = false;
    double sinceSave_ = 0;
};

}  // namespace sr
