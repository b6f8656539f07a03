/*
 * Reads the font text in one pass: first the header, whose height fixes how many rows a glyph
 * block has, then glyph blocks until the file ends. One line number runs through both parts, and a
 * set of the characters seen catches duplicates and a missing space.
 */
#include "platform/assets/asset_font.h"

#include <set>

namespace sr {

namespace {

constexpr std::uint32_t kInk = 0xFFFFFFFFu;

// Lines count from 1, which leaves 0 free to mean that only blanks and comments were left.
int nextContent(const AssetText& file, int line) {
    while (line <= file.lineCount() && (isBlank(file.line(line)) || isComment(file.line(line)))) ++line;
    return line <= file.lineCount() ? line : 0;
}

}  // namespace

void readFont(const AssetText& file, AssetLibrary& into) {
    int line = nextContent(file, 1);
    if (line == 0 || trimmed(file.line(line)) != "font") file.fail(line ? line : 1, "expected 'font'");
    const int header = line;
    int height = 0, lineHeight = 0, spacing = 0;
    // The first blank line ends the header, so its keys must follow "font" without a gap.
    for (++line; line <= file.lineCount() && !isBlank(file.line(line)); ++line) {
        if (isComment(file.line(line))) continue;
        WordReader words(file, line);
        words.expectValues(1, "one whole number");
        if (words.key() == "height")
            height = words.integer(1, 1, 64);
        else if (words.key() == "lineheight")
            lineHeight = words.integer(1, 1, 128);
        else if (words.key() == "spacing")
            spacing = words.integer(1, 0, 8);
        else
            words.fail("expected 'height', 'lineheight' or 'spacing'");
    }
    // 0 marks a key that was not given, as both start from 1 when read. Spacing may be left out
    // and is then 0.
    if (height == 0 || lineHeight == 0) file.fail(header, "the font header needs 'height' and 'lineheight'");
    into.setLineHeight(lineHeight);

    std::set<char> seen;
    for (line = nextContent(file, line); line != 0; line = nextContent(file, line)) {
        const std::string_view rest = trimmed(file.line(line));
        char c = 0;
        // Trimming would strip a literal space from the line's end, so that glyph is spelled out.
        // The others are exactly 7 characters: "glyph " and the character.
        if (rest == "glyph space")
            c = ' ';
        else if (rest.size() == 7 && rest.substr(0, 6) == "glyph ")
            c = rest[6];
        else
            file.fail(line, "expected 'glyph C' with one character, or 'glyph space'");
        if (!seen.insert(c).second) file.fail(line, std::string("glyph '") + c + "' is defined twice");

        PixelImage glyph;
        glyph.height = height;
        const int first = line + 1;
        for (int y = 0; y < height; ++y) {
            const int rowLine = first + y;
            if (rowLine > file.lineCount() || isBlank(file.line(rowLine))) {
                file.fail(line, std::string("glyph '") + c + "' needs " + std::to_string(height) + " rows");
            }
            const std::string_view row = file.line(rowLine);
            // The first row sets the width that the others must match: 5 characters with a spacing
            // of 1 make a glyph 6 wide.
            if (y == 0) glyph.width = static_cast<int>(row.size()) + spacing;
            if (static_cast<int>(row.size()) + spacing != glyph.width) {
                file.fail(rowLine, std::string("row of glyph '") + c + "' is " + std::to_string(row.size()) +
                                       " wide, expected " + std::to_string(glyph.width - spacing));
            }
            for (std::size_t x = 0; x < row.size(); ++x) {
                if (row[x] != '#' && row[x] != '.') {
                    file.fail(rowLine, "glyph rows hold only '#' (ink) and '.' (clear)");
                }
                glyph.pixels.push_back(row[x] == '#' ? kInk : 0);
            }
            glyph.pixels.insert(glyph.pixels.end(), static_cast<std::size_t>(spacing), 0u);
        }
        line = first + height;
        // A block must end at a blank line or the end of the file. Anything else directly below
        // counts as a surplus row.
        if (line <= file.lineCount() && !isBlank(file.line(line))) {
            file.fail(line, std::string("glyph '") + c + "' has more than " + std::to_string(height) + " rows");
        }
        into.addGlyph(c, std::move(glyph));
    }
    if (!seen.count(' ')) file.fail(file.lineCount(), "the font needs 'glyph space'");
}

}  // namespace sr
