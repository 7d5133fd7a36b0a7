// 4x4 float matrix, column-major (m[column * 4 + row]) as OpenGL reads it. Used for world, view and
// projection transforms; the projection is left-handed (view space x right, y up, z forward) and maps the
// depth range to OpenGL's clip range [-1, 1].
#pragma once

#include <array>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Platform {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(Vec3 t);
    static Mat4 Scale(Vec3 s);
    static Mat4 Rotation(Quat q);
    // Translation * Rotation * Scale: what a scene object's local pose means.
    static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
    // Left-handed perspective with a vertical field of view in degrees.
    static Mat4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    // Left-handed orthographic box (the sun's shadow view).
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    // World to view space for an eye at position turned by rotation (left-handed, z forward).
    static Mat4 View(Vec3 position, Quat rotation);

    float& At(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float At(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const;
    // Point with w = 1, divided by the resulting w when it is not 1.
    Vec3 TransformPoint(Vec3 p) const;
    // The homogeneous w of a transformed point (view depth for a perspective projection).
    float TransformW(Vec3 p) const;
    // General inverse; a singular matrix gives the identity.
    Mat4 Inverse() const;
    // Transposed inverse of the upper 3x3, column-major, for transforming normals.
    std::array<float, 9> NormalMatrix() const;
};

} // namespace Platform
