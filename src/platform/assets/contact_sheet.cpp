/*
 * Draws the library on one picture: sprites grouped by list under captions, then the font's
 * characters, then a label for each sound with its length. A cursor moves right and wraps to a new
 * row when the next item won't fit, while the sheet grows downwards as pixels land on it. The
 * width is fixed before anything is drawn, because rows are appended to one flat array.
 */
#include "platform/assets/contact_sheet.h"

#include <algorithm>
#include <cstdio>

namespace sr {

namespace {

constexpr std::uint32_t kLight = 0xC8C8D0FFu, kDark = 0xA8A8B4FFu, kText = 0x101018FFu;
constexpr int kMargin = 8, kGap = 6, kTextScale = 2;

struct Sheet {
    PixelImage image;

    // Appends rows of a checkerboard with squares of 8 pixels, against which transparent parts
    // show. Rows already there are kept, so the height never shrinks.
    void grow(int height) {
        if (height <= image.height) return;
        for (int y = image.height; y < height; ++y)
            for (int x = 0; x < image.width; ++x) image.pixels.push_back(((x / 8 + y / 8) % 2) ? kLight : kDark);
        image.height = height;
    }
    void blend(int x, int y, std::uint32_t rgba) {
        if (x < 0 || x >= image.width || y < 0) return;
        // Comes before `dst` is taken, since growing may move the pixels. Pixels off the left,
        // right or top are dropped; those below the sheet extend it, even when fully transparent.
        grow(y + 1);
        const std::uint32_t alpha = rgba & 0xFF;
        if (alpha == 0) return;
        std::uint32_t& dst = image.pixels[static_cast<std::size_t>(y) * image.width + x];
        std::uint32_t out = 0xFF;
        for (int shift = 8; shift <= 24; shift += 8) {
            const std::uint32_t s = (rgba >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
            // Mixes one channel by alpha: 200 over 100 at alpha 128 gives (25600 + 12700) / 255 =
            // 150. The result stays opaque.
            out |= ((s * alpha + d * (255 - alpha)) / 255) << shift;
        }
        dst = out;
    }
    // Enlarges by repeating pixels: at scale 3, columns 0 to 2 read source column 0. A tint other
    // than 0 replaces each pixel that isn't fully transparent, its alpha included.
    void draw(const PixelImage& sprite, int x, int y, int scale, std::uint32_t tint = 0) {
        for (int sy = 0; sy < sprite.height * scale; ++sy)
            for (int sx = 0; sx < sprite.width * scale; ++sx) {
                std::uint32_t p = sprite.pixels[static_cast<std::size_t>(sy / scale) * sprite.width + sx / scale];
                if (tint && (p & 0xFF)) p = tint;
                blend(x + sx, y + sy, p);
            }
    }
};

int textWidth(const AssetLibrary& lib, const std::string& text) {
    int w = 0;
    for (char c : text)
        if (const PixelImage* g = lib.glyph(c)) w += g->width * kTextScale;
    return w;
}

void drawText(Sheet& sheet, const AssetLibrary& lib, const std::string& text, int x, int y) {
    for (char c : text) {
        const PixelImage* g = lib.glyph(c);
        if (!g) g = lib.glyph('?');
        if (!g) continue;
        sheet.draw(*g, x, y, kTextScale, kText);
        x += g->width * kTextScale;
    }
}

// Drops a last part made of digits alone: "hero/walk/3" belongs to "hero/walk", while "hero/idle"
// stays a group of its own.
std::string listOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return name;
    const std::string last = name.substr(slash + 1);
    const bool index =
        !last.empty() && std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; });
    return index ? name.substr(0, slash) : name;
}

int frameIndex(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? 0 : std::atoi(name.c_str() + slash + 1);
}

}  // namespace

PixelImage renderContactSheet(const AssetLibrary& library, int width) {
    Sheet sheet;
    sheet.image.width = width;
    const int textHeight = std::max(1, library.lineHeight()) * kTextScale;

    // Groups in name order, frames in index order within a group.
    std::vector<std::pair<std::string, std::vector<std::pair<int, const PixelImage*>>>> groups;
    for (const auto& [name, image] : library.sprites()) {
        const std::string list = listOf(name);
        // Looks at the latest group alone, so frames are joined when the map's order puts them
        // next to each other.
        if (groups.empty() || groups.back().first != list) groups.push_back({list, {}});
        groups.back().second.push_back({frameIndex(name), &image});
    }

    int x = kMargin, y = kMargin, rowHeight = 0;
    for (auto& [list, frames] : groups) {
        // The map sorts names as text, with "10" before "2", so frames are put in numeric order
        // here.
        std::sort(frames.begin(), frames.end(), [](auto& a, auto& b) { return a.first < b.first; });
        int maxSide = 0, groupHeight = 0;
        for (auto& f : frames) maxSide = std::max({maxSide, f.second->width, f.second->height});
        const int scale = maxSide <= 40 ? 3 : maxSide <= 100 ? 2 : 1;
        for (auto& f : frames) groupHeight = std::max(groupHeight, f.second->height * scale);
        int groupWidth = textWidth(library, list);
        int framesWidth = 0;
        for (auto& f : frames) framesWidth += f.second->width * scale + kGap;
        groupWidth = std::max(groupWidth, framesWidth);
        // A group already at the left margin stays there however wide it is, as a new row would
        // give it no more room.
        if (x > kMargin && x + groupWidth > width - kMargin) {
            x = kMargin;
            y += rowHeight + kGap * 2;
            rowHeight = 0;
        }
        drawText(sheet, library, list, x, y);
        int fx = x;
        int fy = y + textHeight + 2;
        for (auto& f : frames) {
            // Matters for groups wider than the sheet, which start at the margin. The test fx > x
            // keeps a frame too wide for any row from wrapping in vain; blend() cuts it off at the
            // edge.
            if (fx + f.second->width * scale > width - kMargin && fx > x) {
                fx = x;
                fy += groupHeight + kGap;
            }
            sheet.draw(*f.second, fx, fy, scale);
            fx += f.second->width * scale + kGap;
        }
        // Measured from the caption's top to the bottom of the last line of frames, so the next
        // row clears wrapped groups too.
        rowHeight = std::max(rowHeight, fy + groupHeight - y);
        x += std::min(groupWidth, width - 2 * kMargin) + kGap * 3;
    }

    y += rowHeight + kGap * 3;
    std::string font;
    for (const auto& [c, glyph] : library.glyphs()) font.push_back(c);
    // Sixty characters a line; substr stops at the end, so 95 glyphs give lines of 60 and 35.
    for (std::size_t start = 0; start < font.size(); start += 60) {
        drawText(sheet, library, font.substr(start, 60), kMargin, y);
        y += textHeight + 4;
    }
    y += kGap;
    x = kMargin;
    for (const std::string& name : library.soundNames()) {
        // Asking for the samples has every sound synthesised whole, music too, so this can take
        // long.
        const SoundSamples& sound = *library.sound(name);
        char seconds[32];
        // 66150 frames at 44100 a second read " 1.50s", with " loop" added for a looping sound.
        std::snprintf(seconds, sizeof seconds, " %.2fs%s",
                      static_cast<double>(sound.frames()) / AssetLibrary::kSampleRate, sound.loops ? " loop" : "");
        const std::string label = name + seconds;
        const int w = textWidth(library, label) + kGap * 4;
        if (x + w > width - kMargin) {
            x = kMargin;
            y += textHeight + 4;
        }
        drawText(sheet, library, label, x, y);
        x += w;
    }
    // Adds the bottom margin, and gives even an empty library a sheet of 42 rows.
    sheet.grow(y + textHeight + kMargin);
    return sheet.image;
}

}  // namespace sr
