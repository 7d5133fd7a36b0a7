// A half-line in world space: an origin and a unit direction.
#pragma once

#include "platform/math/Vec3.h"

namespace Platform {

struct Ray {
    Vec3 origin;
    // Unit length; the constructor normalises it.
    Vec3 direction = Vec3::Forward();

    constexpr Ray() = default;
    Ray(Vec3 origin_, Vec3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Platform
