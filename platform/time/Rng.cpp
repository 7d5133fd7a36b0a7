#include "platform/time/Rng.h"

#include <cmath>

namespace Platform {

std::uint64_t Rng::NextBits() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Multiply-and-shift with rejection of the biased low values: exact uniformity, no modulo per draw.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    std::uint64_t product = (NextBits() >> 32) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = (NextBits() >> 32) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float Rng::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both drawn, and every step is a float exactly.
    constexpr double STEPS = 16777215.0;
    const auto t = static_cast<float>(static_cast<double>(NextBits() >> 40) / STEPS);
    return std::lerp(min, max, t);
}

} // namespace Platform
