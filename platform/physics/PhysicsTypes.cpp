/*
 * Clamps a point into an axis-aligned box and grows a box to take in a point, one axis at a time.
 */
#include "platform/physics/PhysicsTypes.h"

#include <algorithm>

namespace Platform {

Vec3 Bounds::ClosestPoint(Vec3 p) const {
    // std::clamp needs min <= max on each axis.
    return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y), std::clamp(p.z, min.z, max.z)};
}

void Bounds::Encapsulate(Vec3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

} // namespace Platform
