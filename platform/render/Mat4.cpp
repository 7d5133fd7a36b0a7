/*
 * Builds column-major 4x4 transforms, multiplies them, applies them to points and inverts them.
 * Builders start from the identity that a default Mat4 holds and overwrite only the cells they
 * need, except the perspective one, which clears it first. A product applies its right-hand matrix
 * first, so projection * view * model carries a model point to clip space. NormalMatrix builds on
 * Inverse, and TransformPoint builds on TransformW.
 */
#include "platform/render/Mat4.h"

#include <cmath>

#include "platform/math/MathF.h"

namespace Platform {

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

Mat4 Mat4::Rotation(Quat q) {
    // Columns are the rotated unit axes.
    const Vec3 x = q * Vec3::Right();
    const Vec3 y = q * Vec3::Up();
    const Vec3 z = q * Vec3::Forward();
    Mat4 r;
    r.At(0, 0) = x.x;
    r.At(1, 0) = x.y;
    r.At(2, 0) = x.z;
    r.At(0, 1) = y.x;
    r.At(1, 1) = y.y;
    r.At(2, 1) = y.z;
    r.At(0, 2) = z.x;
    r.At(1, 2) = z.y;
    r.At(2, 2) = z.z;
    return r;
}

// Scaling the three columns of the rotation equals Rotation * Scale, and filling the last column
// equals putting Translation in front, so the pose needs no full matrix products.
Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 r = Rotation(rotation);
    for (int row = 0; row < 3; ++row) {
        r.At(row, 0) *= scale.x;
        r.At(row, 1) *= scale.y;
        r.At(row, 2) *= scale.z;
    }
    r.At(0, 3) = position.x;
    r.At(1, 3) = position.y;
    r.At(2, 3) = position.z;
    return r;
}

// f is the cotangent of half the vertical angle: 90 degrees gives f = 1, so a point with y = z
// lands on the top edge, y / w = 1. The aspect is width over height and must not be zero, and
// nearZ and farZ must differ.
Mat4 Mat4::Perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
    const float f = 1.0f / std::tan(fovYDeg * Math::Deg2Rad * 0.5f);
    Mat4 r;
    // The identity has a 1 at (3, 3), which would be added to w and break w = z.
    r.m.fill(0.0f);
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    // View z forward is positive: w = z, and z maps near -> -1, far -> +1.
    r.At(2, 2) = (farZ + nearZ) / (farZ - nearZ);
    // With near 1 and far 3, this row holds 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 /
    // 3 = 1.
    r.At(2, 3) = -2.0f * farZ * nearZ / (farZ - nearZ);
    r.At(3, 2) = 1.0f;
    return r;
}

// Each axis is scaled to a length of 2 and shifted so that its middle lands on 0. With left 2 and
// right 6 the scale is 0.5 and the shift -2, so x = 2 gives -1 and x = 6 gives 1. The bottom row
// stays that of the identity, so w is 1 and no divide follows.
Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
    Mat4 r;
    r.At(0, 0) = 2.0f / (right - left);
    r.At(1, 1) = 2.0f / (top - bottom);
    r.At(2, 2) = 2.0f / (farZ - nearZ);
    r.At(0, 3) = -(right + left) / (right - left);
    r.At(1, 3) = -(top + bottom) / (top - bottom);
    r.At(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

// This is the inverse of the eye's own pose: the translation acts first and brings the eye to the
// origin, then the inverse rotation undoes its turn. Swapping the factors would shift along the
// wrong axes.
Mat4 Mat4::View(Vec3 position, Quat rotation) {
    return Rotation(rotation.Inverse()) * Translation(-position);
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += At(row, k) * o.At(k, c);
            }
            r.At(row, c) = sum;
        }
    }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    const float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
    const float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
    const float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
    const float w = TransformW(p);
    // A w of 1 needs no divide, and a w of 0 would divide by zero, so that point comes back
    // undivided. Under a perspective projection a point behind the eye has a negative w and comes
    // back mirrored in x and y; TransformW gives the sign that tells it apart.
    if (w == 1.0f || w == 0.0f) {
        return {x, y, z};
    }
    return {x / w, y / w, z / w};
}

float Mat4::TransformW(Vec3 p) const {
    return At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
}

// The flat indices work for row-major and column-major storage alike, because the inverse of a
// transpose is the transpose of the inverse.
Mat4 Mat4::Inverse() const {
    // Cofactor expansion (the classic 4x4 inverse written out).
    const auto& a = m;
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The determinant reuses the four cofactors already stored in inv[0], inv[4], inv[8] and
    // inv[12].
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The limit is absolute, not relative to the matrix: a uniform scale of 1e-7 has a determinant
    // of about 1e-21 and already counts as singular.
    if (std::fabs(det) < 1e-20f) {
        return Identity();
    }
    Mat4 r;
    for (std::size_t i = 0; i < 16; ++i) {
        r.m[i] = inv[i] / det;
    }
    return r;
}

// Under a scale of (2, 1, 1) normals are scaled by (0.5, 1, 1), which keeps them perpendicular to
// the stretched surface. The results are not unit length in general. Inverting the full matrix
// gives the same 3x3 part as long as the bottom row is 0, 0, 0, 1.
std::array<float, 9> Mat4::NormalMatrix() const {
    const Mat4 inv = Inverse();
    // (M^-1)^T, upper 3x3, column-major.
    std::array<float, 9> n{};
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 3; ++row) {
            // Reading At(c, row) where column c and this row are written is what does the
            // transposing.
            n[static_cast<std::size_t>(c * 3 + row)] = inv.At(c, row);
        }
    }
    return n;
}

} // namespace Platform
