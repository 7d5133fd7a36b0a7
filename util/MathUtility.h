// Clock texts, and small geometry and number helpers. The vector helpers work on any vector type with
// float members x and y (and z) that can be built as V{x, y} (V{x, y, z}), so that this library stays free
// of the engine's own types.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Morvalt::GenericUti::MathUtility {

// "mm:ss" below an hour, "hh:mm:ss" from an hour on; the seconds are truncated towards zero.
std::string SecondsToTimeString(float seconds);
std::string SecondsToTimeString(int seconds);

inline constexpr float DEG_TO_RAD = 0.017453292f;

template <class V2> struct Line {
    V2 p1;
    V2 p2;
};

enum class DistanceCalcMode { XY = 0, XZ = 1, YZ = 2, XYZ = 3 };
enum class TwoAxises { XY = 0, XZ = 1, YZ = 2 };

// Where the infinite lines through a and b cross; none for parallel lines.
template <class V2> std::optional<V2> GetIntersection(const Line<V2>& a, const Line<V2>& b) {
    const float dax = a.p2.x - a.p1.x;
    const float day = a.p2.y - a.p1.y;
    const float dbx = b.p2.x - b.p1.x;
    const float dby = b.p2.y - b.p1.y;
    const float denominator = dax * dby - day * dbx;
    if (std::abs(denominator) < 1e-9f) {
        return std::nullopt;
    }
    const float t = ((b.p1.x - a.p1.x) * dby - (b.p1.y - a.p1.y) * dbx) / denominator;
    return V2{a.p1.x + t * dax, a.p1.y + t * day};
}

// The unit vector at angle degrees from +x towards +y, and back.
template <class V2> V2 ToVector2(float angle) {
    return V2{std::cos(angle * DEG_TO_RAD), std::sin(angle * DEG_TO_RAD)};
}
template <class V2> float ToAngle(V2 vector) {
    return std::atan2(vector.y, vector.x) / DEG_TO_RAD;
}
// The angle of the direction from one point to another.
template <class V2> float GetAngle(V2 from, V2 to) {
    return ToAngle(V2{to.x - from.x, to.y - from.y});
}

template <class V2> V2 NewVector2(float value) {
    return V2{value, value};
}
template <class V3> V3 NewVector3(float value) {
    return V3{value, value, value};
}
// Two axes of a 3D vector.
template <class V2, class V3> V2 NewVector2(V3 vector, TwoAxises axes) {
    switch (axes) {
    case TwoAxises::XZ:
        return V2{vector.x, vector.z};
    case TwoAxises::YZ:
        return V2{vector.y, vector.z};
    case TwoAxises::XY:
        break;
    }
    return V2{vector.x, vector.y};
}

// The whole numbers divided by their greatest common divisor (zeros stay zeros; all zeros stay as they are).
std::vector<int> GetRatio(std::vector<int> list);

// The rule of three: the y of x / xTotal = y / yTotal (0 when xTotal is 0).
float CrossOp(float x, float xTotal, float yTotal);
int CrossOp(int x, int xTotal, int yTotal);

// Each axis of vector clamped between the bounds.
template <class V2> V2 Clamp(V2 vector, float min, float max) {
    return V2{std::clamp(vector.x, min, max), std::clamp(vector.y, min, max)};
}
template <class V2> V2 Clamp(V2 vector, V2 min, V2 max) {
    return V2{std::clamp(vector.x, min.x, max.x), std::clamp(vector.y, min.y, max.y)};
}
// Strictly between.
inline bool IsBetween(float value, float min, float max) {
    return value > min && value < max;
}
// The blend from min to max at ratio, clamped to the two.
inline float Between(float min, float max, float ratio) {
    return min + (max - min) * std::clamp(ratio, 0.0f, 1.0f);
}
template <class V> V Between(V min, V max, float ratio) {
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    if constexpr (requires { min.z; }) {
        return V{min.x + (max.x - min.x) * r, min.y + (max.y - min.y) * r, min.z + (max.z - min.z) * r};
    } else {
        return V{min.x + (max.x - min.x) * r, min.y + (max.y - min.y) * r};
    }
}

// The distance over the axes mode names.
template <class V3> float Distance(V3 a, V3 b, DistanceCalcMode mode) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    switch (mode) {
    case DistanceCalcMode::XY:
        return std::sqrt(dx * dx + dy * dy);
    case DistanceCalcMode::XZ:
        return std::sqrt(dx * dx + dz * dz);
    case DistanceCalcMode::YZ:
        return std::sqrt(dy * dy + dz * dz);
    case DistanceCalcMode::XYZ:
        break;
    }
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Whether the box of posRadius around pos overlaps the box from otherPosMin to otherPosMax.
template <class V3> bool IsIntersect(V3 pos, V3 otherPosMin, V3 otherPosMax, float posRadius) {
    return pos.x + posRadius >= otherPosMin.x && pos.x - posRadius <= otherPosMax.x &&
           pos.y + posRadius >= otherPosMin.y && pos.y - posRadius <= otherPosMax.y &&
           pos.z + posRadius >= otherPosMin.z && pos.z - posRadius <= otherPosMax.z;
}
// The per-axis minimum and maximum of two points.
template <class V3> std::pair<V3, V3> SortMinMax(V3 a, V3 b) {
    return {V3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            V3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

} // namespace Morvalt::GenericUti::MathUtility
