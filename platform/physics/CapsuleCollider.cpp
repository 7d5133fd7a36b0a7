#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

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
    if (direction_ != axis && axis >= 0 && axis <= 2) {
        direction_ = axis;
        MarkShapeChanged();
    }
}

void CapsuleCollider::Validate(FieldIssues& issues) {
    RequireNonNegative(radius_, "radius", issues);
    RequireNonNegative(height_, "height", issues);
    if (direction_ < 0 || direction_ > 2) {
        issues.push_back({"direction", "must be 0 (x), 1 (y) or 2 (z)"});
        direction_ = 1;
    }
}

void CapsuleCollider::FillShape(ColliderGeometry& g, Vec3 worldScale) const {
    const float s[3] = {worldScale.x, worldScale.y, worldScale.z};
    const float axisScale = s[direction_];
    const float crossScale = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    g.axis = direction_;
    g.radius = std::max(radius_ * crossScale, MIN_COLLIDER_SCALE * 0.5f);
    g.height = std::max(height_ * axisScale, 2.0f * g.radius);
}

} // namespace Platform
