// The hub scene's map coordinates: its roots turn the map by -45 degrees about the up axis (CONTENT's
// layout is given in map-local metres), so the e2e tests name places as the layout does.
#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneObject.h"

namespace TavriloTest {

// The map-local point of a world point of the hub.
inline Platform::Vec3 HubMapPoint(Platform::Vec3 world) {
    return Platform::Quat::Euler(0.0f, -45.0f, 0.0f).Inverse() * world;
}

// The world point of a map-local point of the hub.
inline Platform::Vec3 HubWorldPoint(Platform::Vec3 map) {
    return Platform::Quat::Euler(0.0f, -45.0f, 0.0f) * map;
}

// Stands the object (and its body, when it has one) on the map-local point.
inline void StandAt(Platform::SceneObject& object, Platform::Vec3 map) {
    object.SetPosition(HubWorldPoint(map));
    if (auto* body = object.GetBehaviour<Platform::PhysicsBody>()) {
        body->SetPosition(HubWorldPoint(map));
    }
}

} // namespace TavriloTest
