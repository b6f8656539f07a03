#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sr {

struct CommandLine {
    bool headless = false;
    // A windowed run steps time as a headless one does, by 1/62 s a frame.
    bool fixedDelta = false;
    std::optional<long long> frames;
    std::optional<int> level;
    std::optional<std::uint64_t> seed;
    std::string prefsDir;
    std::string mapFile;
    std::string recordFile;
    std::string replayFile;
    std::string routeFile;
    std::string traceFile;
    std::string screenshotFile;
    std::string logFile;
    // Play headless and write the game's sound mix here (WAV).
    std::string mixFile;
    std::optional<double> soakSeconds;
    bool checkLevels = false;
    std::vector<std::string> checkFiles;
    // Write Tiled's object types file here and exit.
    std::string tiledTypesFile;
    bool help = false;
};

// Parses argv; on a bad flag returns nothing and puts the reason in `error`.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

const char* usageText();

}  // namespace sr
