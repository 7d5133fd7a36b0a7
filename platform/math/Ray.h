// A half-line in world space: what a screen point looks along (camera rays) and what ray casts follow.
#pragma once

#include "platform/math/Vec3.h"

namespace Platform {

struct Ray {
    Vec3 origin;
    // Unit length.
    Vec3 direction = Vec3::Forward();

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Platform
