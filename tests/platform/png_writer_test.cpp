/*
 * Encodes generated pictures, reads them back with readStoredPng and compares size and pixels, in
 * memory and through a temporary file.
 */
#include "platform/assets/png_writer.h"

#include <gtest/gtest.h>

#include "platform/png_reader.h"

namespace sr {
namespace {

// Red, green and blue follow different formulas and wrap at 256, so swapped channels or a mixed-up
// row order show as unequal pixels.
PixelImage gradient(int w, int h) {
    PixelImage img{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.pixels.push_back((std::uint32_t(x & 0xFF) << 24) | (std::uint32_t(y & 0xFF) << 16) |
                                 (std::uint32_t((x * y) & 0xFF) << 8) | 0x80u);
    return img;
}

// Sizes around the 65535-byte stored-block limit and the smallest picture.
TEST(PngWriter, RoundTripsThroughStoredBlocks) {
    // A row takes 1 + 4 * w bytes: width 16383 gives 65533, which fits one block, while 16384
    // gives 65537 and needs a second.
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {128, 128}, {16383, 1}, {16384, 1}, {300, 500}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const PixelImage img = gradient(w, h);
        const auto back = test::readStoredPng(encodePng(img));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->width, w);
        EXPECT_EQ(back->height, h);
        EXPECT_EQ(back->pixels, img.pixels);
    }
}

TEST(PngWriter, WritesAFileAndReportsAnUnwritablePath) {
    const auto file = std::filesystem::temp_directory_path() / "sparkrun_png_writer_test.png";
    const PixelImage img = gradient(5, 4);
    ASSERT_TRUE(writePng(file, img));
    const auto back = test::readStoredPng(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->pixels, img.pixels);
    std::filesystem::remove(file);

    EXPECT_FALSE(writePng(std::filesystem::temp_directory_path() / "no_such_folder_sparkrun" / "x.png", img));
}

}  // namespace
}  // namespace sr
