#pragma once
#include <cstdint>

#include "platform/math.h"

namespace sr {

// The game's one seeded generator (xoshiro128**), the same sequence on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    // Uniform in [lo, hi].
    float range(float lo, float hi);
    // Uniform in [lo, hi).
    int range(int lo, int hi);
    Vec2 insideUnitCircle();
    std::uint32_t next();

private:
    std::uint32_t s_[4];
};

}  // namespace sr
