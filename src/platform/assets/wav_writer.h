#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace sr {

// Writes interleaved 16-bit samples as a PCM WAV file; false when it cannot be written.
bool writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int channels,
              int sampleRate);

}  // namespace sr
