
/*
 * Checks the text formats of sprites, palettes, fonts and sounds by loading small folders, and
 * checks the sprite store directly through an AssetLibrary filled in code. Good input is compared
 * pixel by pixel. For bad input, loadError() turns the thrown AssetError into text, which must
 * name the file and, for a fault inside it, the line. Each folder starts from AssetFolder's valid
 * set with one thing changed, so the error can only come from that change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "asset_folder.h"
#include "platform/assets/assets.h"

namespace sr {
namespace {

using test::AssetFolder;

// Gives the text of the AssetError, or a fixed sentence when loading succeeds, so a test that
// expects an error fails with a readable mismatch. Other exception types pass through and fail the
// test by themselves.
std::string loadError(const AssetFolder& folder) {
    try {
        AssetLibrary::load(folder.root());
    } catch (const AssetError& e) {
        return e.what();
    }
    return "loaded without an error";
}

TEST(AssetFormat, MinimalFolderLoadsSpritesGlyphsAndSounds) {
    AssetFolder folder;
    // Adds a second art file beside things.txt. Its palette gives 'r' eight digits, the last two
    // being alpha, and dot/2 is an alias of a sprite that lives in the other file.
    folder.write("art/more.txt",
                 "# a comment between blocks\n"
                 "palette\nr ff000080\n\n"
                 "sprite dot/1\nr.\n.r\n\n"
                 "sprite dot/2 = dot/0\n");
    const AssetLibrary lib = AssetLibrary::load(folder.root());

    const PixelImage* dot = lib.sprite("dot/0");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->width, 2);
    EXPECT_EQ(dot->height, 2);
    // Pixels are RGBA, row by row from the top: "kw" then "wk" gives black, white, white, black. A
    // six-digit colour such as 000000 gets full alpha and becomes 0x000000FF.
    EXPECT_EQ(dot->pixels, (std::vector<std::uint32_t>{0x000000FF, 0xFFFFFFFF, 0xFFFFFFFF, 0x000000FF}));
    // '.' is a clear pixel, 0, without a palette entry.
    EXPECT_EQ(lib.sprite("dot/1")->pixels, (std::vector<std::uint32_t>{0xFF000080, 0, 0, 0xFF000080}));
    EXPECT_EQ(lib.sprite("dot/2")->pixels, dot->pixels);
    // Counts frames over both files, the alias included.
    EXPECT_EQ(lib.frameCount("dot"), 3);
    EXPECT_EQ(lib.frameNames("dot"), (std::vector<std::string>{"dot/0", "dot/1", "dot/2"}));
    EXPECT_EQ(lib.frameCount("nothing"), 0);

    // The font's spacing is a clear column on the right of each glyph.
    ASSERT_NE(lib.glyph('x'), nullptr);
    EXPECT_EQ(lib.glyph('x')->width, 2);
    // Each one-pixel row "#" is widened by the spacing of 1, so ink and clear alternate.
    EXPECT_EQ(lib.glyph('x')->pixels, (std::vector<std::uint32_t>{0xFFFFFFFF, 0, 0xFFFFFFFF, 0}));
    EXPECT_NE(lib.glyph(' '), nullptr);
    EXPECT_EQ(lib.glyph('q'), nullptr);
    EXPECT_EQ(lib.lineHeight(), 3);

    ASSERT_NE(lib.sound("click"), nullptr);
    // A length in seconds becomes frames by cutting off the fraction, hence the cast rather than
    // rounding.
    EXPECT_EQ(lib.sound("click")->frames(), static_cast<std::size_t>(0.05 * AssetLibrary::kSampleRate));
}

// Sprites are kept packed, a byte a pixel: each comes back as it was added, also when the
// library's colours are more than a byte can name, and an alias of it too.
TEST(AssetFormat, SpritesComeBackAsAddedWhateverTheirColours) {
    const PixelImage few{3, 1, {0xFF0000FF, 0, 0xFF0000FF}};
    PixelImage many{300, 1, {}};
    // Gives 300 different opaque colours, from 0x000000FF to 0x00012BFF, more than the 256 values
    // of a byte.
    for (std::uint32_t i = 0; i < 300; ++i) many.pixels.push_back(i << 8 | 0xFF);
    // Added after the many colours, with one new colour and one already used by "few", to cover
    // both cases once a byte is no longer enough.
    const PixelImage later{2, 1, {0x12345678, 0xFF0000FF}};
    AssetLibrary lib;
    lib.addSprite("few", few);
    lib.addSprite("many", many);
    lib.addSprite("later", later);
    EXPECT_TRUE(lib.addSpriteAlias("many/0", "many"));
    EXPECT_TRUE(lib.addSpriteAlias("few/0", "few"));
    // An alias of an absent sprite is refused and leaves no entry, which the null lookup and the
    // count of 5 below confirm: three sprites and two aliases.
    EXPECT_FALSE(lib.addSpriteAlias("none/0", "none"));
    for (const auto& [name, image] :
         {std::pair{"few", &few}, {"many", &many}, {"later", &later}, {"many/0", &many}, {"few/0", &few}}) {
        SCOPED_TRACE(name);
        const PixelImage* got = lib.sprite(name);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->width, image->width);
        EXPECT_EQ(got->height, image->height);
        EXPECT_EQ(got->pixels, image->pixels);
        // Compares addresses, not contents: a second lookup must return the same image, so a
        // pointer from the first stays the one in use.
        EXPECT_EQ(lib.sprite(name), got) << "unpacked once";
    }
    EXPECT_EQ(lib.sprite("none/0"), nullptr);
    // Only "many/0" counts as a frame; the plain name "many" does not.
    EXPECT_EQ(lib.frameCount("many"), 1);
    EXPECT_EQ(lib.sprites().size(), 5u);
}

TEST(AssetFormat, PaletteOfOneFileDoesNotLeakIntoAnother) {
    AssetFolder folder;
    folder.write("art/a.txt", "palette\nr ff0000\n\nsprite a/0\nr\n");
    folder.write("art/b.txt", "sprite b/0\nr\n");
    EXPECT_THAT(loadError(folder), testing::HasSubstr("b.txt:2: 'r' at column 1 is not in the palette"));
}

// One case: the file to write into the valid folder, its whole content, and the start of the error
// expected for it.
struct BrokenFile {
    const char* file;
    const char* content;
    const char* message;  // expected after "<folder>/"
};

// GoogleTest finds this by argument lookup and names a failing case by its message; otherwise it
// would print the struct's raw bytes.
void PrintTo(const BrokenFile& b, std::ostream* os) { *os << b.message; }

class AssetFormatErrors : public testing::TestWithParam<BrokenFile> {};

TEST_P(AssetFormatErrors, NameFileLineAndWhatWasExpected) {
    AssetFolder folder;
    // Replaces a file of the valid set or, as with sound/tune.txt, adds one.
    folder.write(GetParam().file, GetParam().content);
    // path() puts the folder in front of "file:line: message", so the full path is checked too. A
    // substring match lets a case stop before the wordier end of a message.
    EXPECT_THAT(loadError(folder), testing::HasSubstr(folder.path(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetFormatErrors,
    testing::Values(
        BrokenFile{"art/things.txt", "sprite a/0\nkw\nk\n", "art/things.txt:3: row is 1 pixels wide, expected 2"},
        BrokenFile{"art/things.txt", "sprite a/0\nkz\n", "art/things.txt:2: 'z' at column 2 is not in the palette"},
        BrokenFile{"art/things.txt", "sprite a/0\n\n", "art/things.txt:1: expected the rows of sprite 'a/0'"},
        BrokenFile{"art/things.txt", "sprite A/0\nk\n", "art/things.txt:1: 'A/0' is not a sprite name"},
        BrokenFile{"art/things.txt", "sprite a/0\nk\n\nsprite a/0\nw\n",
                   "art/things.txt:4: sprite 'a/0' is already defined at"},
        BrokenFile{"art/things.txt", "sprite a/0 = missing/3\n",
                   "art/things.txt:1: sprite 'missing/3' is not defined anywhere"},
        BrokenFile{"art/things.txt", "sprite a/0 = b/0\nsprite b/0 = a/0\n",
                   "art/things.txt:1: sprite 'a/0' is part of a loop of aliases"},
        BrokenFile{"art/things.txt", "picture a\n", "art/things.txt:1: expected 'palette', 'sprite NAME'"},
        BrokenFile{"art/things.txt", "sprite a/0\nk\n\npalette\nr ff0000\n",
                   "art/things.txt:4: a file's palette block must come before its sprites"},
        BrokenFile{"art/palette.txt", "palette\nk 00000\n", "art/palette.txt:2: expected a palette entry"},
        BrokenFile{"art/palette.txt", "palette\n. 000000\n", "art/palette.txt:2: '.' cannot be a palette character"},
        BrokenFile{"art/palette.txt", "colours\n", "art/palette.txt:1: expected 'palette'"},
        BrokenFile{"sound/effects.txt", "effect a\nlength 0.1\npitch 100 200\nwave organ\n",
                   "sound/effects.txt:4: 'wave' expects square, triangle, saw, sine, noise or crackle, not 'organ'"},
        BrokenFile{"sound/effects.txt", "effect a\nlength 0.1\npitch 100 200\nvolume 3\n",
                   "sound/effects.txt:4: 'volume' expects a number from 0 to 1, not '3'"},
        BrokenFile{"sound/effects.txt", "effect a\npitch 100 200\n", "sound/effects.txt:1: this layer needs 'length'"},
        BrokenFile{"sound/effects.txt", "effect a\nlength 0.1\npitch 100 200\nlayer\nlength 0.2\n",
                   "sound/effects.txt:4: this layer needs 'pitch'"},
        BrokenFile{"sound/effects.txt", "effect a\nlength 0.1\npitch 100\n",
                   "sound/effects.txt:3: 'pitch' expects the start and the end frequency in Hz"},
        BrokenFile{"sound/effects.txt", "noise a\n", "sound/effects.txt:1: expected 'effect NAME' or 'music NAME'"},
        BrokenFile{"sound/effects.txt", "effect click\nlength 0.1\npitch 1 1\n\neffect click\nlength 0.1\npitch 1 1\n",
                   "sound/effects.txt:5: sound 'click' is already defined"},
        BrokenFile{"sound/tune.txt", "music t\ntrack a\nnotes C4\n", "sound/tune.txt:1: music needs a 'tempo'"},
        BrokenFile{"sound/tune.txt", "music t\ntempo 120\ntrack a\nnotes C4 H4\n",
                   "sound/tune.txt:4: 'H4' is not a note"},
        BrokenFile{"sound/tune.txt", "music t\ntempo 120\ntrack a\nnotes C4:x\n",
                   "sound/tune.txt:4: 'C4:x': the length after ':' must be a number of beats"},
        BrokenFile{"sound/tune.txt", "music t\ntempo 120\ntrack a\nnotes C4 D4\ntrack b\nnotes C3\n",
                   "sound/tune.txt:5: track 'b' lasts 1.000000 beats, but track 'a' lasts 2.000000"},
        BrokenFile{"sound/tune.txt", "music t\ntempo 120\ntrack a\n", "sound/tune.txt:3: track 'a' has no notes"},
        BrokenFile{"font/font.txt", "font\nheight 2\n\nglyph space\n.\n.\n", "font/font.txt:1: the font header needs"},
        BrokenFile{"font/font.txt", "font\nheight 2\nlineheight 3\n\nglyph space\n.\n.\n\nglyph a\n#\n",
                   "font/font.txt:9: glyph 'a' needs 2 rows"},
        BrokenFile{"font/font.txt", "font\nheight 1\nlineheight 3\n\nglyph space\n.\n\nglyph a\n#\n#\n",
                   "font/font.txt:10: glyph 'a' has more than 1 rows"},
        BrokenFile{"font/font.txt", "font\nheight 1\nlineheight 3\n\nglyph space\n.\n\nglyph a\nx\n",
                   "font/font.txt:9: glyph rows hold only '#' (ink) and '.' (clear)"},
        BrokenFile{"font/font.txt", "font\nheight 1\nlineheight 3\n\nglyph a\n#\n",
                   "font/font.txt:6: the font needs 'glyph space'"},
        BrokenFile{"font/font.txt", "font\nheight 1\nlineheight 3\n\nglyph space\n.\n\nglyph space\n.\n",
                   "font/font.txt:8: glyph ' ' is defined twice"}));

// Each block has its own scope because all three folders get the same root: one must be deleted
// before the next is built.
TEST(AssetFormat, MissingFilesAndFoldersAreNamed) {
    {
        AssetFolder folder;
        std::filesystem::remove(folder.path("font/font.txt"));
        EXPECT_THAT(loadError(folder), testing::HasSubstr(folder.path("font/font.txt") + ": cannot be read"));
    }
    {
        AssetFolder folder;
        std::filesystem::remove_all(folder.path("sound"));
        // With the whole folder gone the error names the folder, not a file expected in it.
        EXPECT_THAT(loadError(folder), testing::HasSubstr(folder.path("sound") + ": folder is missing"));
    }
    {
        AssetFolder folder;
        // This file is required even though other art files may bring their own palette.
        std::filesystem::remove(folder.path("art/palette.txt"));
        EXPECT_THAT(loadError(folder), testing::HasSubstr(folder.path("art/palette.txt") + ": cannot be read"));
    }
}

}  // namespace
}  // namespace sr
