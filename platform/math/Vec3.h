// Three-component float vector in world units. The world is left-handed: x right, y up, z forward.
#pragma once

#include <cmath>

namespace Platform {

// A plain value type: arithmetic returns a new vector, and the compound assignments are built on
// the binary operators, so both forms give the same result.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vec3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 Forward() { return {0.0f, 0.0f, 1.0f}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Does not check s; zero yields infinities or NaN, so Normalized tests the length before
    // dividing.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    // Exact comparison per component, without tolerance: 0 equals -0, and a vector holding NaN
    // differs even from itself.
    constexpr bool operator==(const Vec3&) const = default;

    // Avoids the square root; compare it with a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector along this one, or zero when the length is at most 0.00001.
    Vec3 Normalized() const {
        const float m = Magnitude();
        // A NaN length fails this test too and gives zero.
        return m > 0.00001f ? *this / m : Zero();
    }

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the arguments flips the sign: Cross(Up, Forward) is Right, Cross(Forward, Up) is
    // -Right. Parallel or zero vectors give zero.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    // For a reach of 3 units, compare the result with 9.
    static constexpr float SqrDistance(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude(); }
    // Linear interpolation with t clamped to [0, 1].
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        // A NaN t passes both comparisons unchanged and makes the result NaN.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * t;
    }
};

// A member operator needs the vector on the left, so this free function covers 2.0f * v.
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

} // namespace Platform
