/*
 * Keeps a sphere's radius, marks the shape changed when a new value is set, and works out the
 * world radius.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/reflect/FieldChecks.h"

namespace Platform {

void SphereCollider::SetRadius(float radius) {
    if (radius_ != radius) {
        radius_ = radius;
        MarkShapeChanged();
    }
}

void SphereCollider::Validate(FieldIssues& issues) {
    RequireNotNegative(radius_, 0.0f, "radius", issues);
}

void SphereCollider::FillShape(ColliderGeometry& g, Vec3 worldScale) const {
    const float scale = std::max({worldScale.x, worldScale.y, worldScale.z});
    // Radius 0.5 under scale (1, 3, 2) gives 0.5 * 3 = 1.5; the floor takes over for tiny or zero
    // results.
    g.radius = std::max(radius_ * scale, MIN_COLLIDER_SCALE * 0.5f);
}

} // namespace Platform
