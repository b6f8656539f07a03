// Any bytes as a preferences file: parsing never fails hard, and what it trusts survives a
// write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/store/prefs_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sr::ParsedPrefs first = sr::parsePrefs(text);
    if (first.quality == sr::ParsedPrefs::Quality::Unusable) {
        if (!first.values.empty()) std::abort();
        return 0;
    }
    const std::string written = sr::formatPrefs(first.values);
    const sr::ParsedPrefs second = sr::parsePrefs(written);
    if (second.quality != sr::ParsedPrefs::Quality::Clean || second.values != first.values) std::abort();
    return 0;
}
