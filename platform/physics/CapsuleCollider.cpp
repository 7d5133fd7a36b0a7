/*
 * Keeps a capsule's radius, height and axis, and scales them so that the result is still a
 * capsule.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/reflect/FieldChecks.h"

namespace Platform {

void CapsuleCollider::SetRadius(float radius) {
    if (radius_ != radius) {
        radius_ = radius;
        MarkShapeChanged();
    }
}

void CapsuleCollider::SetHeight(float height) {
    if (height_ != height) {
        height_ = height;
        MarkShapeChanged();
    }
}

void CapsuleCollider::SetDirection(int axis) {
    // Other axes are ignored without a report, because FillShape uses the value as an index into
    // three scales.
    if (direction_ != axis && axis >= 0 && axis <= 2) {
        direction_ = axis;
        MarkShapeChanged();
    }
}

void CapsuleCollider::Validate(FieldIssues& issues) {
    RequireNotNegative(radius_, 0.0f, "radius", issues);
    RequireNotNegative(height_, 0.0f, "height", issues);
    RequireWithin(direction_, 0, 2, 1, "direction", issues);
}

void CapsuleCollider::FillShape(ColliderGeometry& g, Vec3 worldScale) const {
    const float s[3] = {worldScale.x, worldScale.y, worldScale.z};
    const float axisScale = s[direction_];
    // The modulo picks the two cross axes: direction 1 gives 2 and 0.
    const float crossScale = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    g.axis = direction_;
    g.radius = std::max(radius_ * crossScale, MIN_COLLIDER_SCALE * 0.5f);
    // The radius must be final before this clamp. Radius 0.5 and height 2 under scale (3, 1, 1)
    // give radius 1.5 and height 3, which is a sphere.
    g.height = std::max(height_ * axisScale, 2.0f * g.radius);
}

} // namespace Platform
