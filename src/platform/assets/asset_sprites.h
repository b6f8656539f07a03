#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/asset_text.h"
#include "platform/assets/assets.h"

namespace sr {

// Colours by palette character. '.' is always transparent; '#' starts a comment.
class Palette {
public:
    bool has(char c) const;
    std::uint32_t color(char c) const { return colors_[static_cast<unsigned char>(c)]; }
    void set(char c, std::uint32_t rgba);

private:
    std::array<std::uint32_t, 128> colors_{};
    std::array<bool, 128> defined_{};
};

// Reads pixel-art files into a library. Aliases ("sprite a = b") are resolved by finish(),
// so a file may name a sprite that a later file defines.
class SpriteReader {
public:
    // The shared palette: a file holding one palette block.
    void readPalette(const AssetText& file);
    // Sprite blocks, and an optional palette block that adds to the shared one for this file.
    void readSprites(const AssetText& file, AssetLibrary& into);
    void finish(AssetLibrary& into);

private:
    struct Alias {
        std::string name, target, where;
    };
    int readPaletteBlock(const AssetText& file, int line, Palette& palette) const;
    int readGrid(const AssetText& file, int line, const std::string& name, const Palette& palette, AssetLibrary& into);
    void define(const AssetText& file, int line, const std::string& name);

    Palette shared_;
    std::map<std::string, std::string, std::less<>> definedAt_;
    std::vector<Alias> aliases_;
};

// Sprite names: lower-case letters, digits, '_', '-' and '/' between parts.
bool isValidSpriteName(std::string_view name);

}  // namespace sr
