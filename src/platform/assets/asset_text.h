#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

// A text asset file split into lines, with errors that point at "file:line".
// Blank lines end blocks; lines whose first visible character is '#' are comments.
class AssetText {
public:
    // Reads the whole file; throws AssetError when it cannot be read.
    static AssetText read(const std::filesystem::path& file);
    AssetText(std::string name, std::string content);

    const std::string& name() const { return name_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Line n, counted from 1, without its line ending.
    std::string_view line(int n) const { return lines_[n - 1]; }

    // Throws AssetError "file:line: what".
    [[noreturn]] void fail(int line, const std::string& what) const;

private:
    std::string name_;
    std::string content_;
    std::vector<std::string_view> lines_;
};

bool isBlank(std::string_view line);
bool isComment(std::string_view line);
std::vector<std::string_view> splitWords(std::string_view line);
std::string_view trimmed(std::string_view s);

// Parses a whole word as a number; false when it is not one.
bool parseFloat(std::string_view word, float& out);
bool parseInt(std::string_view word, int& out);

// Reads "key value..." words with numbers, failing at the given line of the file.
class WordReader {
public:
    WordReader(const AssetText& file, int line);
    std::string_view key() const { return words_.empty() ? std::string_view{} : words_[0]; }
    std::size_t count() const { return words_.size(); }
    std::string_view word(std::size_t i) const;
    float number(std::size_t i, float min, float max) const;
    int integer(std::size_t i, int min, int max) const;
    // Fails unless the line has exactly n words after its key.
    void expectValues(std::size_t n, const char* what) const;
    [[noreturn]] void fail(const std::string& what) const { file_.fail(line_, what); }
    const std::vector<std::string_view>& words() const { return words_; }

private:
    const AssetText& file_;
    int line_;
    std::vector<std::string_view> words_;
};

}  // namespace sr
