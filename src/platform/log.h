#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace sr {

// The diagnostic log: stderr and, when set, a file. The player never sees it.
class Log {
public:
    enum class Level { Info, Warning, Error };
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view message) { write(Level::Info, message); }
    void warn(std::string_view message) { write(Level::Warning, message); }
    void error(std::string_view message) { write(Level::Error, message); }
    void write(Level level, std::string_view message);

    bool openFile(const std::string& path);
    // Quiet logs still keep the last lines for tests; they only skip stderr.
    void setQuiet(bool quiet) { quiet_ = quiet; }
    const std::string& lastLine() const { return last_; }
    const std::string& history() const { return history_; }
    // Errors written so far, and the last of them: soak runs watch these.
    int errorCount() const { return errors_; }
    const std::string& lastError() const { return lastError_; }

private:
    std::FILE* file_ = nullptr;
    bool quiet_ = false;
    std::string last_;
    std::string history_;
    int errors_ = 0;
    std::string lastError_;
};

}  // namespace sr
