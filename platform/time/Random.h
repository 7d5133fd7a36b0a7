// The process-wide random source: one seeded engine feeds the game's uniform draws and seeds every fresh
// generator, so two generators made in the same instant never repeat each other and a fixed seed replays
// a whole run. Owned by the runtime and reached through the services; never a global.
#pragma once

#include <cstdint>

#include "platform/time/Rng.h"

namespace Platform {

class Random {
public:
    // The seed of a run that names none.
    static constexpr std::uint64_t DEFAULT_SEED = 1;

    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // A uniform float in [min, max], both ends included.
    float Range(float min, float max) { return engine_.Range(min, max); }
    // A uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) { return engine_.Range(min, maxExclusive); }
    // A uniform integer in [0, maxExclusive); 0 when maxExclusive is 1 or less.
    int Next(int maxExclusive) { return engine_.Next(maxExclusive); }
    // A fresh generator, seeded from this engine (for shuffles and one-off picks).
    Rng NewGenerator() { return Rng(engine_.NextBits()); }

private:
    Rng engine_;
};

} // namespace Platform
