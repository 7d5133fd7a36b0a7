// Scalar helpers shared by every layer.
#pragma once

#include <algorithm>
#include <cmath>

namespace Platform::Math {

// The game converts degrees with this literal.
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Pi = 3.14159265358979f;

constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
constexpr int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// Linear interpolation with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Within floating-point tolerance: the larger of 1e-6 times the bigger magnitude and 8 float epsilons.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}
// Modulo whose result has the sign of the divisor: Repeat(-1, 3) == 2.
inline float Repeat(float t, float length) {
    return t - std::floor(t / length) * length;
}

} // namespace Platform::Math
