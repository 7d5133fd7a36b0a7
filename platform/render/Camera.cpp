#include "platform/render/Camera.h"

#include <cmath>

#include "platform/math/MathF.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

Camera* Camera::Main(const SceneManager& scenes) {
    for (Camera* c : scenes.FindObjectsOfType<Camera>()) {
        if (c->isMain) {
            return c;
        }
    }
    return nullptr;
}

void Camera::SetPixelSize(int width, int height) {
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

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 view = ViewMatrix().TransformPoint(world);
    const float tanHalf = std::tan(fieldOfView * Math::Deg2Rad * 0.5f);
    // A point exactly in the camera plane has no projection; treat it as a hair in front.
    const float depth = std::fabs(view.z) < 1e-6f ? 1e-6f : view.z;
    const float ndcX = view.x / (depth * tanHalf * Aspect());
    const float ndcY = view.y / (depth * tanHalf);
    return {(ndcX * 0.5f + 0.5f) * static_cast<float>(pixelWidth_),
            (ndcY * 0.5f + 0.5f) * static_cast<float>(pixelHeight_), view.z};
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    const float tanHalf = std::tan(fieldOfView * Math::Deg2Rad * 0.5f);
    const float ndcX = screen.x / static_cast<float>(pixelWidth_) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(pixelHeight_) * 2.0f - 1.0f;
    const Vec3 viewDir{ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1.0f};
    const SceneObject& o = GetSceneObject();
    const Quat rot = o.Rotation();
    return {o.Position() + rot * (viewDir * nearClipPlane), (rot * viewDir).Normalized()};
}

} // namespace Platform
