// Renders every sprite, the font and the sound list of assets/ into one PNG for review.
// The sheet is large and mostly flat, so this tool compresses it (zlib) rather than using the
// engine's stored-block encoder: the committed docs/contact_sheet.png stays small.
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/contact_sheet.h"

namespace {

void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void chunk(std::string& png, const char* type, const std::string& body) {
    put32(png, static_cast<std::uint32_t>(body.size()));
    std::string typed = std::string(type, 4) + body;
    png += typed;
    put32(png, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

bool writeCompressedPng(const char* file, const sr::PixelImage& image) {
    // Each row filtered "up" (the difference to the row above), which turns flat areas into zeros.
    const std::size_t stride = 4 * static_cast<std::size_t>(image.width);
    std::vector<unsigned char> raw;
    raw.reserve((stride + 1) * image.height);
    std::vector<unsigned char> previous(stride, 0), row(stride);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            for (int k = 0; k < 4; ++k) row[4 * x + k] = static_cast<unsigned char>(p >> (24 - 8 * k));
        }
        raw.push_back(2);
        for (std::size_t i = 0; i < stride; ++i) raw.push_back(static_cast<unsigned char>(row[i] - previous[i]));
        previous.swap(row);
    }
    uLongf size = compressBound(raw.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, raw.data(), raw.size(), 9) != Z_OK) return false;
    packed.resize(size);

    std::string header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filters, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: sparkrun_contact_sheet OUTPUT.png [ASSETS_FOLDER]\n");
        return 2;
    }
    try {
        const sr::AssetLibrary library = sr::AssetLibrary::load(argc == 3 ? argv[2] : SPARKRUN_ASSETS_DIR);
        if (!writeCompressedPng(argv[1], sr::renderContactSheet(library))) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
            return 1;
        }
    } catch (const sr::AssetError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
