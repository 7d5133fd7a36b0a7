// Small geometric rules that attacks and throws share: a point given as an offset in an entity's own axes,
// a direction that is none when too short, and the knockback vector from an attacker to its target.
#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

// The object's world position + o.x x right + o.y x up + o.z x forward (unit axes, scale ignored).
inline Platform::Vec3 PointInAxes(const Platform::SceneObject& object, Platform::Vec3 o) {
    return object.Position() + object.Right() * o.x + object.Up() * o.y + object.Forward() * o.z;
}

// v divided by its length, or zero when the length is not above 0.00001.
inline Platform::Vec3 DirectionOrZero(Platform::Vec3 v) {
    const float length = v.Magnitude();
    return length > 0.00001f ? v / length : Platform::Vec3::Zero();
}

// target - source as a direction (DirectionOrZero), then y set to 0 without normalising again, times
// force: a target above or below the source is pushed less hard.
inline Platform::Vec3 KnockbackVector(Platform::Vec3 target, Platform::Vec3 source, float force) {
    Platform::Vec3 v = DirectionOrZero(target - source);
    v.y = 0.0f;
    return v * force;
}

} // namespace Tavrilo
