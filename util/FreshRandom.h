// Fresh random generators for helpers that draw from "a fresh generator" each call. Every fresh
// generator is seeded from one process-wide engine, so two made in the same instant still differ, and a
// fixed process seed makes whole runs repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace Morvalt::GenericUti {

using FreshGenerator = std::mt19937;

// Reseeds the process-wide engine; headless runs and tests call it once at start.
void SeedFreshGenerators(std::uint32_t seed);
// A new generator seeded from the process-wide engine.
FreshGenerator MakeFreshGenerator();
// A uniform integer in [0, maxExclusive) from the generator; 0 when maxExclusive <= 0.
int NextIndex(FreshGenerator& generator, int maxExclusive);

} // namespace Morvalt::GenericUti
