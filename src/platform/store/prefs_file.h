#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

using PrefsValues = std::map<std::string, std::int32_t, std::less<>>;

// The text form of the preferences file:
//   # sparkrun preferences 1
//   altin 15
//   levelsayisi 3
//   # end
// one "key value" a line between the header and the closing line, sorted by key, every line
// ending in a line feed. The closing line tells a complete file from one cut off at a line end.
inline constexpr std::string_view kPrefsHeader = "# sparkrun preferences 1";
inline constexpr std::string_view kPrefsEnd = "# end";

// Why `key` cannot be stored in the file, or empty when it can: keys are printable ASCII
// without spaces and do not start with '#'.
std::string_view prefsKeyProblem(std::string_view key);

// The file text for a set of values; every key must be storable.
std::string formatPrefs(const PrefsValues& values);

struct PrefsProblem {
    int line = 0;
    std::string expected;  // what the line should have been, and what it was
};

// What reading a preferences file found.
struct ParsedPrefs {
    enum class Quality {
        Clean,     // exactly what the store writes
        Salvaged,  // intact, but some lines were skipped or the line ends were not line feeds
        Unusable,  // empty, cut off, binary or of another format: nothing in it is trusted
    };
    Quality quality = Quality::Clean;
    PrefsValues values;                  // the trusted lines; empty when unusable
    std::vector<PrefsProblem> problems;  // the first few, in the order found
    int moreProblems = 0;                // those beyond the list
};

ParsedPrefs parsePrefs(std::string_view text);

}  // namespace sr
