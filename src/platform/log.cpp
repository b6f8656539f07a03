/*
 * Every message passes through write(), which updates the copies in memory first, then prints to
 * stderr unless quiet and appends to the file if one is open.
 */
#include "platform/log.h"

namespace sr {

namespace {
const char* prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "info";
        case Log::Level::Warning: return "warning";
        case Log::Level::Error: return "error";
    }
    return "";
}
constexpr std::size_t kHistoryLimit = 64 * 1024;
}  // namespace

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::write(Level level, std::string_view message) {
    last_.assign(message);
    if (level == Level::Error) {
        ++errors_;
        lastError_.assign(message);
    }
    // Dropping half at once keeps trimming rare: 65537 bytes become 32769. The cut ignores line
    // ends, so the oldest line may be partial.
    if (history_.size() > kHistoryLimit) history_.erase(0, history_.size() / 2);
    history_.append(prefix(level)).append(": ").append(message).push_back('\n');
    // The length is passed along because a string_view need not end in a zero byte.
    if (!quiet_)
        std::fprintf(stderr, "sparkrun %s: %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
    if (file_) {
        std::fprintf(file_, "%s: %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
        std::fflush(file_);
    }
}

bool Log::openFile(const std::string& path) {
    // If the new file cannot be opened, the old one is closed all the same and logging goes on
    // without a file.
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

}  // namespace sr
