/*
 * Decodes a PNG from memory, a string or a file into a PixelImage, so that tests can compare
 * pixels. The string and file overloads collect their bytes and hand them to the first function.
 * That one walks the chunks, joins the IDAT data, unpacks the stored blocks and cuts the result
 * into rows and pixels. Each stage returns nullopt at its first mismatch, so a caller gets a whole
 * picture or nothing.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/assets.h"

namespace sr::test {

// Reads back the PNGs our writer makes (RGBA, 8 bits, unfiltered rows, stored deflate blocks),
// checking every chunk's CRC and the zlib checksum on the way. Anything else is refused.
inline std::optional<PixelImage> readStoredPng(const std::vector<std::uint8_t>& png) {
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) | (std::uint32_t{png[at + 2]} << 8) |
               png[at + 3];
    };
    auto crc = [](const std::uint8_t* p, std::size_t n) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < n; ++i) {
            c ^= p[i];
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return ~c;
    };
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || std::memcmp(png.data(), signature, 8) != 0) return std::nullopt;
    PixelImage image;
    std::vector<std::uint8_t> zlib;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so at least 12 bytes
    // must remain before the length is read.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t len = be32(at);
        if (at + 12 + len > png.size()) return std::nullopt;
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        // The CRC covers type and data but not the length, hence len + 4 bytes starting at the
        // type.
        if (crc(&png[at + 4], len + 4) != be32(at + 8 + len)) return std::nullopt;
        const std::uint8_t* body = &png[at + 8];
        if (type == "IHDR") {
            image.width = static_cast<int>(be32(at + 8));
            image.height = static_cast<int>(be32(at + 12));
            if (body[8] != 8 || body[9] != 6) return std::nullopt;
        } else if (type == "IDAT") {
            // A zlib stream may be split between IDAT chunks at any byte, so the parts are joined
            // before unpacking.
            zlib.insert(zlib.end(), body, body + len);
        } else if (type == "IEND") {
            break;
        }
        at += 12 + len;
    }
    if (zlib.size() < 6 || zlib[0] != 0x78) return std::nullopt;
    std::vector<std::uint8_t> raw;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > zlib.size()) return std::nullopt;
        last = zlib[at] & 1;
        if ((zlib[at] >> 1) != 0) return std::nullopt;  // only stored blocks
        // After the flag byte come the length and its bitwise complement, two bytes each with the
        // low byte first.
        const std::size_t len = zlib[at + 1] | (zlib[at + 2] << 8);
        const std::size_t nlen = zlib[at + 3] | (zlib[at + 4] << 8);
        if ((len ^ 0xFFFF) != nlen || at + 5 + len > zlib.size()) return std::nullopt;
        raw.insert(raw.end(), zlib.begin() + static_cast<std::ptrdiff_t>(at + 5),
                   zlib.begin() + static_cast<std::ptrdiff_t>(at + 5 + len));
        at += 5 + len;
    }
    // Adler-32 runs over the unpacked bytes; the stream stores it after the last block, high byte
    // first.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    if (at + 4 > zlib.size()) return std::nullopt;
    const std::uint32_t adler = (std::uint32_t{zlib[at]} << 24) | (std::uint32_t{zlib[at + 1]} << 16) |
                                (std::uint32_t{zlib[at + 2]} << 8) | zlib[at + 3];
    if (adler != ((b << 16) | a)) return std::nullopt;
    // A filter byte precedes the pixels of each row: a 3 by 2 picture has rows of 13 bytes, 26 in
    // all.
    const std::size_t row = 1 + 4 * static_cast<std::size_t>(image.width);
    if (raw.size() != row * static_cast<std::size_t>(image.height)) return std::nullopt;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* r = &raw[static_cast<std::size_t>(y) * row];
        if (r[0] != 0) return std::nullopt;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = r + 1 + 4 * x;
            image.pixels.push_back((std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                                   (std::uint32_t{p[2]} << 8) | p[3]);
        }
    }
    return image;
}

inline std::optional<PixelImage> readStoredPng(const std::string& png) {
    return readStoredPng(std::vector<std::uint8_t>(png.begin(), png.end()));
}

inline std::optional<PixelImage> readStoredPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return readStoredPng(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace sr::test
