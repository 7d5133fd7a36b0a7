/*
 * Reports real size changes to the physics world and turns edge lengths and world scale into half
 * extents.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include "platform/reflect/FieldChecks.h"

namespace Platform {

void BoxCollider::SetSize(Vec3 size) {
    if (!(size_ == size)) {
        size_ = size;
        MarkShapeChanged();
    }
}

void BoxCollider::Validate(FieldIssues& issues) {
    RequireNotNegative(size_.x, 0.0f, IndexedPath("size", 0), issues);
    RequireNotNegative(size_.y, 0.0f, IndexedPath("size", 1), issues);
    RequireNotNegative(size_.z, 0.0f, IndexedPath("size", 2), issues);
}

void BoxCollider::FillShape(ColliderGeometry& g, Vec3 worldScale) const {
    const Vec3 half = Vec3::Scale(size_, worldScale) * 0.5f;
    const float minHalf = MIN_COLLIDER_SCALE * 0.5f;
    // A size of 0 on an axis still leaves a half extent of 0.0005, so the box is at least
    // MIN_COLLIDER_SCALE thick.
    g.halfExtents = {std::max(half.x, minHalf), std::max(half.y, minHalf), std::max(half.z, minHalf)};
}

} // namespace Platform
