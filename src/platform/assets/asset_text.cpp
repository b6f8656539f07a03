/*
 * Loads a text file whole, cuts it into lines and offers the small parsers the asset readers
 * share. Lines and words are views into the text that AssetText holds, so they are good only while
 * it lives. WordReader sits on top: it splits one line into a key and values, checks each value on
 * request and reports a bad one with its file and line.
 */
#include "platform/assets/asset_text.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/assets/assets.h"

namespace sr {

AssetText AssetText::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file.string() + ": cannot be read");
    // In blocks: copied through the stream buffer a character at a time, the files took most
    // of the start in the browser.
    std::error_code sizeUnknown;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeUnknown);
    std::string content;
    // On failure file_size returns a huge value, so it is used only when there was no error. The
    // size is a hint; the loop below reads to the end regardless.
    if (!sizeUnknown) content.reserve(static_cast<std::size_t>(size));
    char block[16384];
    do {
        in.read(block, sizeof block);
        // The last read usually comes up short and sets the fail state, yet gcount() still tells
        // how many bytes arrived. They must be appended before the loop tests the stream.
        content.append(block, static_cast<std::size_t>(in.gcount()));
    } while (in);
    return AssetText(file.string(), std::move(content));
}

AssetText::AssetText(std::string name, std::string content) : name_(std::move(name)), content_(std::move(content)) {
    // Views the member, since the parameter has been moved from. A final newline adds no empty
    // line: "a\nb\n" gives two lines, and "a\n\nb" gives three.
    std::string_view rest = content_;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.push_back(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

void AssetText::fail(int line, const std::string& what) const {
    throw AssetError(name_ + ":" + std::to_string(line) + ": " + what);
}

std::string_view trimmed(std::string_view s) {
    const char* space = " \t";
    const std::size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

bool isBlank(std::string_view line) { return trimmed(line).empty(); }

bool isComment(std::string_view line) {
    const std::string_view t = trimmed(line);
    return !t.empty() && t.front() == '#';
}

// A '#' ends the line only at the start of a word: "a b # c" gives two words, but "a b#c" gives
// "a" and "b#c".
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool parseFloat(std::string_view word, float& out) {
    // from_chars takes a minus sign but no plus, so one is removed here. parseInt does not do this
    // and refuses "+5".
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

bool parseInt(std::string_view word, int& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

WordReader::WordReader(const AssetText& file, int line)
    : file_(file), line_(line), words_(splitWords(file.line(line))) {}

// Index 0 is the key, so word(1) is the first value and the number in the message matches its
// position.
std::string_view WordReader::word(std::size_t i) const {
    if (i >= words_.size()) fail("'" + std::string(key()) + "' needs a value number " + std::to_string(i));
    return words_[i];
}

float WordReader::number(std::size_t i, float min, float max) const {
    float value = 0;
    const std::string_view w = word(i);
    if (!parseFloat(w, value) || value < min || value > max) {
        // A stream prints the limits briefly, 0.5 where std::to_string would give 0.500000.
        std::ostringstream what;
        what << "'" << key() << "' expects a number from " << min << " to " << max << ", not '" << w << "'";
        fail(what.str());
    }
    return value;
}

int WordReader::integer(std::size_t i, int min, int max) const {
    int value = 0;
    const std::string_view w = word(i);
    if (!parseInt(w, value) || value < min || value > max) {
        fail("'" + std::string(key()) + "' expects a whole number from " + std::to_string(min) + " to " +
             std::to_string(max) + ", not '" + std::string(w) + "'");
    }
    return value;
}

void WordReader::expectValues(std::size_t n, const char* what) const {
    if (words_.size() != n + 1) fail("'" + std::string(key()) + "' expects " + what);
}

}  // namespace sr
