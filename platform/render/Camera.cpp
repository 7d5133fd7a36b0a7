/*
 * Combines the camera's fields, its object's pose and the pixel size into matrices and screen
 * conversions. Both conversions build a new View per call, so a moved object or changed field
 * counts at once.
 */
#include "platform/render/Camera.h"

#include "platform/reflect/FieldChecks.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

Camera* Camera::Main(const SceneManager& scenes) {
    return scenes.FirstEnabled<Camera>([](const Camera& c) { return c.isMain; });
}

void Camera::SetPixelSize(int width, int height) {
    // Sizes of zero or below become 1, so Aspect never divides by zero.
    pixelWidth_ = width > 0 ? width : 1;
    pixelHeight_ = height > 0 ? height : 1;
}

float Camera::Aspect() const {
    return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
}

Mat4 Camera::ViewMatrix() const {
    const SceneObject& o = GetSceneObject();
    return Mat4::View(o.Position(), o.Rotation());
}

Mat4 Camera::ProjectionMatrix() const {
    return Mat4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

CameraView Camera::View() const {
    const SceneObject& o = GetSceneObject();
    CameraView v;
    v.position = o.Position();
    v.rotation = o.Rotation();
    v.fieldOfView = fieldOfView;
    v.nearClip = nearClipPlane;
    v.pixelWidth = pixelWidth_;
    v.pixelHeight = pixelHeight_;
    return v;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return View().WorldToScreenPoint(world);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    return View().ScreenPointToRay({screen.x, screen.y});
}

void Camera::Validate(FieldIssues& issues) {
    RequireWithin(fieldOfView, 1.0f, 179.0f, 60.0f, "fieldOfView", issues);
    // Comes before the far plane's check, which compares against the near plane and resets from
    // it.
    RequirePositive(nearClipPlane, 0.3f, "nearClipPlane", issues);
    // The negated comparison also catches NaN. With near 0.3 and far 0.2, the issue is reported
    // and far becomes 500.3.
    if (!(farClipPlane > nearClipPlane)) {
        issues.push_back({"farClipPlane", "must be beyond nearClipPlane"});
        farClipPlane = nearClipPlane + 500.0f;
    }
}

} // namespace Platform
