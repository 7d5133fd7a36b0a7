// Conversions between our math types and Bullet's. Both use the same axes, so they copy components.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Platform::BulletBackend {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBt(Vec3 position, Quat rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

} // namespace Platform::BulletBackend
