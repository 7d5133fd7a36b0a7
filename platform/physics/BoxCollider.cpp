#include "platform/physics/BoxCollider.h"

#include <algorithm>

namespace Platform {

void BoxCollider::SetSize(Vec3 size) {
    if (!(size_ == size)) {
        size_ = size;
        MarkShapeChanged();
    }
}

void BoxCollider::Validate(FieldIssues& issues) {
    RequireNonNegative(size_.x, "size.x", issues);
    RequireNonNegative(size_.y, "size.y", issues);
    RequireNonNegative(size_.z, "size.z", issues);
}

void BoxCollider::FillShape(ColliderGeometry& g, Vec3 worldScale) const {
    const Vec3 half = Vec3::Scale(size_, worldScale) * 0.5f;
    const float minHalf = MIN_COLLIDER_SCALE * 0.5f;
    g.halfExtents = {std::max(half.x, minHalf), std::max(half.y, minHalf), std::max(half.z, minHalf)};
}

} // namespace Platform
