/*
 * Converts between pixels and world space by scaling with the view's half height at depth 1 and
 * the aspect ratio; the two directions undo each other for points in front of the camera.
 */
#include "platform/view/CameraView.h"

#include <cmath>

#include "platform/math/MathF.h"

namespace Platform {

namespace {

float HalfHeightAtUnitDepth(float fieldOfViewDeg) {
    return std::tan(fieldOfViewDeg * 0.5f * Math::Deg2Rad);
}

} // namespace

Ray CameraView::ScreenPointToRay(Vec2 screen) const {
    const float halfHeight = HalfHeightAtUnitDepth(fieldOfView);
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    const float ndcX = 2.0f * screen.x / static_cast<float>(pixelWidth) - 1.0f;
    const float ndcY = 2.0f * screen.y / static_cast<float>(pixelHeight) - 1.0f;
    // The depth is exactly 1, so nearClip steps along the direction end on the near plane, off the
    // axis too.
    const Vec3 local{ndcX * halfHeight * aspect, ndcY * halfHeight, 1.0f};
    const Vec3 direction = rotation * local;
    return Ray(position + direction * nearClip, direction);
}

Vec3 CameraView::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = rotation.Inverse() * (world - position);
    const float halfHeight = HalfHeightAtUnitDepth(fieldOfView);
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    // A point level with the camera would divide by zero. Points behind it are still projected,
    // mirrored, with a negative z that callers can test.
    if (local.z == 0.0f) {
        return {0.0f, 0.0f, 0.0f};
    }
    const float ndcX = local.x / (local.z * halfHeight * aspect);
    const float ndcY = local.y / (local.z * halfHeight);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight), local.z};
}

} // namespace Platform
