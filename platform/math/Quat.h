// Rotation quaternion. A positive angle about the up axis turns clockwise seen from above:
// AngleAxis(+a, up) maps (0, 0, 1) to (sin a, 0, cos a). Euler angles are degrees applied z, then x, then y
// about the fixed axes (q = Ry * Rx * Rz).
#pragma once

#include "platform/math/Vec3.h"

namespace Platform {

struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Rotation by deg degrees about axis (normalised here; a zero axis gives the identity).
    static Quat AngleAxis(float deg, Vec3 axis);
    // Rotation from Euler degrees, z then x then y about the fixed axes.
    static Quat Euler(Vec3 deg);
    static Quat Euler(float xDeg, float yDeg, float zDeg) { return Euler(Vec3{xDeg, yDeg, zDeg}); }
    // Rotation whose forward axis is along forward and whose up axis is as close to up as possible.
    // A zero forward, or one parallel to up, gives the identity; callers that must keep their current
    // rotation check TryLookRotation.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    // False (and out untouched) when forward is zero or parallel to up.
    static bool TryLookRotation(Vec3 forward, Vec3 up, Quat& out);
    // Component-wise interpolation along the shorter arc by t clamped to [0, 1], then normalised.
    static Quat LerpNormalized(Quat a, Quat b, float t);
    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quat a, Quat b);

    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates a vector.
    Vec3 operator*(Vec3 v) const;
    constexpr bool operator==(const Quat&) const = default;

    // Inverse of a unit quaternion.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    // Euler degrees in [0, 360) that Euler() turns back into this rotation.
    Vec3 EulerAngles() const;
};

} // namespace Platform
