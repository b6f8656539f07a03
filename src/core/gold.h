#pragma once
#include <cstdint>
#include <limits>
#include <string>

namespace sr {

// Gold sums. The saved gold comes from a file the player can edit, so a sum saturates at
// the limits of a 32-bit integer instead of wrapping round to a negative count.
constexpr std::int32_t addGold(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// What the gold label shows: "x" followed by the count.
inline std::string goldLabel(std::int32_t count) { return "x" + std::to_string(count); }

}  // namespace sr
