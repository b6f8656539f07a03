/*
 * Turns text grids into RGBA images, one character a pixel, and hands them to the library by name.
 * The readers pass a line number along: each takes the line to start at and returns the one to go
 * on from, and a mistake in the text leaves as an AssetError. The shared palette has to be read
 * before the sprite files, because readSprites starts from a copy of it. Names and aliases gather
 * in the reader across files, so finish() belongs after the last of them.
 */
#include "platform/assets/asset_sprites.h"

namespace sr {

// The cast comes first because a plain char may be signed, and a negative value would index before
// the array. Bytes from 128 up, such as parts of UTF-8 letters, count as undefined.
bool Palette::has(char c) const {
    const auto i = static_cast<unsigned char>(c);
    return i < 128 && defined_[i];
}

// Has no range check: the caller must keep c below 128, as readPaletteBlock does. Setting a
// character again replaces its colour, which lets a file's palette override the shared one.
void Palette::set(char c, std::uint32_t rgba) {
    const auto i = static_cast<unsigned char>(c);
    colors_[i] = rgba;
    defined_[i] = true;
}

bool isValidSpriteName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    char previous = 0;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '/';
        if (!ok || (c == '/' && previous == '/')) return false;
        previous = c;
    }
    return true;
}

namespace {

bool parseHexColor(std::string_view hex, std::uint32_t& rgba) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    std::uint32_t value = 0;
    for (char c : hex) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // Six digits get an opaque alpha byte, so "FF8000" becomes 0xFF8000FF. Eight digits fill the
    // 32 bits exactly.
    rgba = hex.size() == 6 ? (value << 8) | 0xFFu : value;
    return true;
}

// Skips blank and comment lines; returns the next line with content, or 0 at the end.
int nextContent(const AssetText& file, int line) {
    while (line <= file.lineCount() && (isBlank(file.line(line)) || isComment(file.line(line)))) ++line;
    return line <= file.lineCount() ? line : 0;
}

}  // namespace

// Returns the blank line that ended the block, or the line past the end. splitWords drops a word
// starting with '#' and all after it, so "a FF0000 # red" is a valid entry while "a #FF0000" is a
// word short.
int SpriteReader::readPaletteBlock(const AssetText& file, int line, Palette& palette) const {
    for (; line <= file.lineCount() && !isBlank(file.line(line)); ++line) {
        if (isComment(file.line(line))) continue;
        const auto words = splitWords(file.line(line));
        std::uint32_t rgba = 0;
        if (words.size() != 2 || words[0].size() != 1 || !parseHexColor(words[1], rgba)) {
            file.fail(line, "expected a palette entry: one character and a colour RRGGBB or RRGGBBAA");
        }
        const char c = words[0][0];
        if (c == '.' || static_cast<unsigned char>(c) >= 128) {
            file.fail(line, std::string("'") + c + "' cannot be a palette character ('.' is transparent)");
        }
        palette.set(c, rgba);
    }
    return line;
}

void SpriteReader::readPalette(const AssetText& file) {
    const int first = nextContent(file, 1);
    if (first == 0 || trimmed(file.line(first)) != "palette") file.fail(first ? first : 1, "expected 'palette'");
    const int end = readPaletteBlock(file, first + 1, shared_);
    if (const int extra = nextContent(file, end)) file.fail(extra, "expected nothing after the palette block");
}

void SpriteReader::define(const AssetText& file, int line, const std::string& name) {
    if (!isValidSpriteName(name)) {
        file.fail(line, "'" + name + "' is not a sprite name (lower-case letters, digits, '_', '-', '/')");
    }
    const std::string where = file.name() + ":" + std::to_string(line);
    // emplace keeps an existing entry, so `it` then holds the place of the first definition.
    // Sprites and aliases share this map and can't reuse each other's names.
    const auto [it, added] = definedAt_.emplace(name, where);
    if (!added) file.fail(line, "sprite '" + name + "' is already defined at " + it->second);
}

int SpriteReader::readGrid(const AssetText& file, int line, const std::string& name, const Palette& palette,
                           AssetLibrary& into) {
    PixelImage image;
    const int first = line;
    int end = line;
    while (end <= file.lineCount() && !isBlank(file.line(end))) ++end;
    // With no rows, `first` may lie past the last line, where line(first) must not be read.
    if (end > first) image.pixels.reserve(file.line(first).size() * static_cast<std::size_t>(end - first));
    for (; line < end; ++line) {
        const std::string_view row = file.line(line);
        if (image.height == 0) image.width = static_cast<int>(row.size());
        // Rows are not trimmed, so a stray trailing space counts towards the width. Equal widths
        // keep pixels.size() at width * height.
        if (static_cast<int>(row.size()) != image.width) {
            file.fail(line, "row is " + std::to_string(row.size()) + " pixels wide, expected " +
                                std::to_string(image.width) + " like the first row of '" + name + "'");
        }
        // Sized a row at a time: the art is millions of pixels, decoded at every start.
        const std::size_t rowStart = image.pixels.size();
        image.pixels.resize(rowStart + row.size());
        for (std::size_t x = 0; x < row.size(); ++x) {
            const char c = row[x];
            if (c == '.') {
                image.pixels[rowStart + x] = 0;
            } else if (palette.has(c)) {
                image.pixels[rowStart + x] = palette.color(c);
            } else {
                file.fail(line,
                          std::string("'") + c + "' at column " + std::to_string(x + 1) + " is not in the palette");
            }
        }
        ++image.height;
    }
    // The line before the first row is the "sprite NAME" header, the best place to point at.
    if (image.height == 0) file.fail(first - 1, "expected the rows of sprite '" + name + "'");
    into.addSprite(name, image);
    return line;
}

void SpriteReader::readSprites(const AssetText& file, AssetLibrary& into) {
    // A copy, so colours added by this file don't reach the next one.
    Palette palette = shared_;
    bool sawSprite = false;
    // Each branch must leave `line` past what it has read, or throw; otherwise the loop would meet
    // the same line again.
    for (int line = nextContent(file, 1); line != 0; line = nextContent(file, line)) {
        const auto words = splitWords(file.line(line));
        if (words.size() == 1 && words[0] == "palette") {
            if (sawSprite) file.fail(line, "a file's palette block must come before its sprites");
            line = readPaletteBlock(file, line + 1, palette);
        } else if (words.size() == 2 && words[0] == "sprite") {
            const std::string name(words[1]);
            define(file, line, name);
            line = readGrid(file, line + 1, name, palette, into);
            sawSprite = true;
        } else if (words.size() == 4 && words[0] == "sprite" && words[2] == "=") {
            const std::string name(words[1]);
            define(file, line, name);
            aliases_.push_back({name, std::string(words[3]), file.name() + ":" + std::to_string(line)});
            ++line;
            sawSprite = true;
        } else {
            file.fail(line, "expected 'palette', 'sprite NAME' followed by rows, or 'sprite NAME = OTHER'");
        }
    }
}

void SpriteReader::finish(AssetLibrary& into) {
    // An alias may name another alias; resolve in rounds until nothing is left.
    std::vector<Alias> pending = std::move(aliases_);
    while (!pending.empty()) {
        std::vector<Alias> waiting;
        for (Alias& alias : pending) {
            if (into.addSpriteAlias(alias.name, alias.target)) continue;
            if (!definedAt_.count(alias.target))
                throw AssetError(alias.where + ": sprite '" + alias.target + "' is not defined anywhere");
            waiting.push_back(std::move(alias));
        }
        // A round that resolves nothing can't be followed by a better one. With a = b, b = c and c
        // drawn, the first round adds b and the second a; with a = b and b = a, both wait and the
        // sizes match.
        if (waiting.size() == pending.size()) {
            throw AssetError(waiting.front().where + ": sprite '" + waiting.front().name +
                             "' is part of a loop of aliases");
        }
        pending = std::move(waiting);
    }
}

}  // namespace sr
