/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and writes it at once.
 */
#include "platform/assets/wav_writer.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace sr {

namespace {

// Low byte first, as WAV wants: 0x1234 in 2 bytes gives 0x34, 0x12.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int channels,
              int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's head make 36.
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, static_cast<std::uint32_t>(channels), 2);
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    put(out, static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
    put(out, static_cast<std::uint32_t>(channels * 2), 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
    std::ofstream f(file, std::ios::binary);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

}  // namespace sr
