// A small, fast random generator (SplitMix64) with the draws the game needs. Its output depends only on
// its seed, on every machine, so seeded runs replay exactly. Fresh generators come from Random, which
// seeds them from the process-wide engine.
#pragma once

#include <cstdint>

namespace Platform {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // The next 64 raw bits.
    std::uint64_t NextBits();
    // A uniform integer in [0, maxExclusive); 0 when maxExclusive is 1 or less.
    int Next(int maxExclusive) { return Range(0, maxExclusive); }
    // A uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A uniform float in [min, max], both ends included (and reachable).
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

} // namespace Platform
