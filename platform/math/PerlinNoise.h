// Two-dimensional gradient noise in [0, 1] (0.5 on every whole-number lattice point), smooth in both
// arguments and the same for the same arguments in every run.
#pragma once

namespace Platform::Math {

float PerlinNoise(float x, float y);

} // namespace Platform::Math
