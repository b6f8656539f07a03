/*
 * Expands a 64-bit seed into four 32-bit words of state and takes every result from them through
 * next(), so the seed and the order of calls fix the sequence. An empty integer range draws
 * nothing, while a point in the circle takes a varying number of draws.
 */
#include "platform/random.h"

namespace sr {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
    const std::uint64_t a = splitmix(seed), b = splitmix(seed);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::next() {
    const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

float Random::range(float lo, float hi) {
    // The top 24 bits fit a float exactly, so `unit` stays below 1.
    const float unit = static_cast<float>(next() >> 8) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * unit;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened because the span can exceed an int: the full range gives 4294967295.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(next() % span));
}

Vec2 Random::insideUnitCircle() {
    // Redraws points in the square's corners; about 79% of tries pass.
    for (;;) {
        const Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace sr
