/*
 * Builds, combines and applies rotations held as quaternions. The formulas for rotating a vector
 * and measuring an angle assume unit length, so the builders return normalised results or the
 * identity for degenerate input. A quaternion and its negation are the same rotation, which
 * blending and angle measurement both allow for.
 */
#include "platform/math/Quat.h"

#include <cmath>

#include "platform/math/MathF.h"

namespace Platform {

namespace {

// Brings an angle into [0, 360), so -30 becomes 330.
float WrapDegrees(float deg) {
    float r = Math::Repeat(deg, 360.0f);
    // A tiny negative angle such as -0.000001 plus 360 rounds to exactly 360, which would fall
    // outside the half-open range.
    return r >= 360.0f ? 0.0f : r;
}

} // namespace

Quat Quat::AngleAxis(float deg, Vec3 axis) {
    const Vec3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    // A quaternion stores the sine and cosine of half the angle; 90 degrees about up gives y and w
    // of about 0.707.
    const float half = deg * Math::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 deg) {
    // The rightmost factor acts on a vector first, so reordering these factors changes the result.
    return AngleAxis(deg.y, Vec3::Up()) * AngleAxis(deg.x, Vec3::Right()) * AngleAxis(deg.z, Vec3::Forward());
}

bool Quat::TryLookRotation(Vec3 forward, Vec3 up, Quat& out) {
    const Vec3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) {
        return false;
    }
    // The order of the cross product matters: up (0, 1, 0) with forward (0, 0, 1) gives right (1,
    // 0, 0). Parallel inputs give zero, which the next test catches.
    const Vec3 r = Vec3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        return false;
    }
    // Already unit length, as f and r are perpendicular unit vectors.
    const Vec3 u = Vec3::Cross(f, r);
    // Rotation matrix with columns r, u, f converted to a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by a term built from the largest component available, keeping s well
    // away from zero. Facing (0, 0, -1) has trace -1 and m11 1, so the third branch runs with s 4
    // and yields (0, 1, 0, 0).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    out = q.Normalized();
    return true;
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Quat q = Identity();
    TryLookRotation(forward, up, q);
    return q;
}

Quat Quat::LerpNormalized(Quat a, Quat b, float t) {
    t = Math::Clamp01(t);
    // Negating b keeps its rotation but puts it on the same side as a, so the blend takes the
    // shorter way.
    if (Dot(a, b) < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

float Quat::Angle(Quat a, Quat b) {
    // The dot product is the cosine of half the angle. Its absolute value treats q and -q as
    // equal, and the cap at 1 keeps rounding from making acos return NaN.
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * Math::Rad2Deg;
}

// Expands q * v * inverse(q) into two cross products; this holds for a unit quaternion only.
Vec3 Quat::operator*(Vec3 v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to carry a direction, and dividing by it could overflow.
    if (m <= 1e-12f) {
        return Identity();
    }
    return {x / m, y / m, z / m, w / m};
}

Vec3 Quat::EulerAngles() const {
    // q = Ry * Rx * Rz, so the matrix element m12 = -sin(x).
    const Quat q = Normalized();
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Rounding can push the sine slightly past 1, where asin returns NaN.
    const float sx = Math::Clamp(-m12, -1.0f, 1.0f);
    // asin stays within -90 to 90 degrees, so an x of 100 reads back as 80 with y and z each
    // turned by 180.
    const float ex = std::asin(sx);
    float ey = 0.0f;
    float ez = 0.0f;
    // Below this limit, about 89.2 degrees of x, the cosine of x is large enough to read y and z
    // separately.
    if (std::fabs(sx) < 0.9999f) {
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold the whole turn into y.
        const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        ey = std::atan2(-m01 * sx, m00);
    }
    return {WrapDegrees(ex * Math::Rad2Deg), WrapDegrees(ey * Math::Rad2Deg),
            WrapDegrees(ez * Math::Rad2Deg)};
}

} // namespace Platform
