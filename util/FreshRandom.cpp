#include "util/FreshRandom.h"

namespace Morvalt::GenericUti {

namespace {

// Main thread only, like the rest of the game.
std::mt19937& ProcessEngine() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

} // namespace

void SeedFreshGenerators(std::uint32_t seed) {
    ProcessEngine().seed(seed);
}

FreshGenerator MakeFreshGenerator() {
    return FreshGenerator(static_cast<std::uint32_t>(ProcessEngine()()));
}

int NextIndex(FreshGenerator& generator, int maxExclusive) {
    if (maxExclusive <= 0) {
        return 0;
    }
    // Not std::uniform_int_distribution: its algorithm differs between standard libraries, and runs
    // must repeat across builds. Rejection sampling keeps the draw uniform.
    const auto range = static_cast<std::uint32_t>(maxExclusive);
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % range);
    std::uint32_t draw = 0;
    do {
        draw = static_cast<std::uint32_t>(generator());
    } while (draw >= limit);
    return static_cast<int>(draw % range);
}

} // namespace Morvalt::GenericUti
