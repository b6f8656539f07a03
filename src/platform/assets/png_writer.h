#pragma once
#include <filesystem>
#include <string>

#include "platform/assets/assets.h"

namespace sr {

// Encodes a picture as an RGBA PNG. The image data is kept in stored (uncompressed) deflate
// blocks: larger files, but no compressor to carry, and every viewer reads them.
std::string encodePng(const PixelImage& image);

// Writes encodePng(image) to `file`; false when the file could not be written.
bool writePng(const std::filesystem::path& file, const PixelImage& image);

}  // namespace sr
