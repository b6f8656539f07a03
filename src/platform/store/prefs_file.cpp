/*
 * Turns preference values into text and back. Parsing goes from the whole to the parts: the bytes
 * are checked, the text is split into lines, the header and closing line are compared, and only
 * then are the entries between them read. A failure in the early stages discards everything
 * through unusable(), while a bad entry is recorded by problem() and skipped. Formatting walks the
 * sorted map, so equal values give identical text, and with storable keys that text parses as
 * Clean.
 */
#include "platform/store/prefs_file.h"

#include <charconv>
#include <cstdio>
#include <set>

namespace sr {

namespace {

// Further problems are only counted: 23 bad lines give 20 entries and a moreProblems of 3.
constexpr std::size_t kMaxProblems = 20;
constexpr std::size_t kMaxQuoted = 40;

// A file line as the log may show it; the lines reaching here are printable already.
std::string quoted(std::string_view text) {
    std::string out = "'";
    if (text.size() > kMaxQuoted) {
        out.append(text.substr(0, kMaxQuoted)).append("...");
    } else {
        out.append(text);
    }
    return out + "'";
}

std::string byteName(unsigned char c) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

// Good for one run, which moves the result out. The lines are views into the given text, so the
// text must outlive the parser; the result owns its strings.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    ParsedPrefs run() {
        read();
        return std::move(out_);
    }

private:
    void read() {
        if (text_.empty()) {
            unusable(1, "expected the header \"" + std::string(kPrefsHeader) + "\", found an empty file");
            return;
        }
        // Past this point the text ends in a line feed, so splitLines() yields at least one line
        // and front() and back() are valid.
        if (!checkBytes()) return;
        splitLines();
        if (lines_.front() != kPrefsHeader) {
            unusable(1, "expected the header \"" + std::string(kPrefsHeader) + "\", found " + quoted(lines_.front()));
            return;
        }
        if (lines_.size() < 2 || lines_.back() != kPrefsEnd) {
            unusable(static_cast<int>(lines_.size()), "expected the closing line \"" + std::string(kPrefsEnd) +
                                                          "\" after this line; the file is cut off");
            return;
        }
        for (std::size_t i = 1; i + 1 < lines_.size(); ++i) readEntry(static_cast<int>(i + 1), lines_[i]);
        // Erased only after the last line, because the first value was stored before its repeat
        // turned up.
        for (const std::string& key : duplicated_) out_.values.erase(key);
        if (!out_.problems.empty() || out_.moreProblems > 0) out_.quality = ParsedPrefs::Quality::Salvaged;
    }

    // Drops what was gathered so far, such as a carriage return report, so that the one reason for
    // refusing the file stands alone.
    void unusable(int line, std::string expected) {
        out_.quality = ParsedPrefs::Quality::Unusable;
        out_.values.clear();
        out_.problems.assign(1, PrefsProblem{line, std::move(expected)});
        out_.moreProblems = 0;
    }

    void problem(int line, std::string expected) {
        if (out_.problems.size() < kMaxProblems) {
            out_.problems.push_back({line, std::move(expected)});
        } else {
            ++out_.moreProblems;
        }
    }

    // Printable ASCII and line ends only; a carriage return counts only right before a line feed.
    bool checkBytes() {
        int line = 1;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            // Unsigned, so that bytes above 0x7F compare as large numbers rather than negative
            // ones. A tab or a lone carriage return ends up in the range check and is refused.
            const auto c = static_cast<unsigned char>(text_[i]);
            if (c == '\n') {
                ++line;
            } else if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') {
                continue;
            } else if (c < 0x20 || c > 0x7E) {
                unusable(line, "expected text, found the byte " + byteName(c) + " (binary or zero-filled data)");
                return false;
            }
        }
        if (text_.back() != '\n') {
            unusable(line, "expected a line feed at the end of the line; the file is cut off");
            return false;
        }
        return true;
    }

    void splitLines() {
        bool crlfReported = false;
        std::size_t start = 0;
        while (start < text_.size()) {
            // checkBytes() has made sure of a final line feed, so a match is always found.
            const std::size_t end = text_.find('\n', start);
            std::string_view line = text_.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
                // Reported once, or a wholly converted file would fill the problem list and crowd
                // out bad entries.
                if (!crlfReported) {
                    problem(static_cast<int>(lines_.size() + 1),
                            "expected lines ending in a line feed, found a carriage return before it "
                            "(the line ends were converted)");
                    crlfReported = true;
                }
            }
            lines_.push_back(line);
            start = end + 1;
        }
    }

    void readEntry(int number, std::string_view line) {
        const std::size_t space = line.find(' ');
        // An empty line ends up here too.
        if (space == std::string_view::npos) {
            problem(number, "expected \"key value\", found " + quoted(line));
            return;
        }
        // Catches a doubled space and a trailing one after the value.
        if (line.find(' ', space + 1) != std::string_view::npos) {
            problem(number, "expected one space between key and value (keys have no spaces), found " + quoted(line));
            return;
        }
        const std::string_view key = line.substr(0, space);
        const std::string_view valueText = line.substr(space + 1);
        if (!prefsKeyProblem(key).empty()) {
            problem(number, "expected a key of printable characters not starting with '#', found " + quoted(line));
            return;
        }
        // The key is noted before its value is parsed, so a repeat counts even when the first
        // value was bad: "altin x" followed by "altin 5" leaves altin without a value.
        if (auto [first, inserted] = firstLine_.try_emplace(std::string(key), number); !inserted) {
            problem(number, "expected each key once, found " + quoted(key) + " again (first on line " +
                                std::to_string(first->second) + "); neither value is trusted");
            duplicated_.emplace(key);
            return;
        }
        std::int32_t value = 0;
        const char* end = valueText.data() + valueText.size();
        // Accepts a minus sign but no plus sign or leading space, whatever the locale. An empty
        // value gives an error, and "15x" stops before the end, which the second test below
        // catches.
        const auto [stop, error] = std::from_chars(valueText.data(), end, value);
        if (error == std::errc::result_out_of_range) {
            problem(number, "expected a value within 32 bits (-2147483648 to 2147483647) for " + quoted(key) +
                                ", found " + quoted(valueText));
            return;
        }
        if (error != std::errc{} || stop != end) {
            problem(number, "expected a whole number as the value of " + quoted(key) + ", found " + quoted(valueText));
            return;
        }
        out_.values.emplace(key, value);
    }

    std::string_view text_;
    std::vector<std::string_view> lines_;
    std::map<std::string, int, std::less<>> firstLine_;
    std::set<std::string, std::less<>> duplicated_;
    ParsedPrefs out_;
};

}  // namespace

std::string_view prefsKeyProblem(std::string_view key) {
    if (key.empty()) return "the key is empty";
    for (const char c : key) {
        // Where char is signed, bytes from 0x80 up are negative and fail the first comparison;
        // where it is unsigned, they fail the second.
        if (c <= 0x20 || c > 0x7E) return "keys are printable ASCII without spaces";
    }
    // Keeps an entry from being mistaken for the header or the closing line.
    if (key.front() == '#') return "keys may not start with '#'";
    return {};
}

std::string formatPrefs(const PrefsValues& values) {
    std::string out;
    // The 2 covers the line feeds of the header and closing line. 24 bytes an entry is an
    // estimate; longer entries just make the string grow.
    out.reserve(kPrefsHeader.size() + kPrefsEnd.size() + 2 + values.size() * 24);
    out.append(kPrefsHeader).push_back('\n');
    for (const auto& [key, value] : values) {
        // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of
        // room. It writes no terminator, hence the append up to `end`.
        char number[16];
        const auto end = std::to_chars(number, number + sizeof number, value).ptr;
        out.append(key).push_back(' ');
        out.append(number, end).push_back('\n');
    }
    out.append(kPrefsEnd).push_back('\n');
    return out;
}

ParsedPrefs parsePrefs(std::string_view text) { return Parser(text).run(); }

}  // namespace sr
