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

// A stretch of the hub's map, in map-local x and z.
struct HubArea {
    float minX, maxX, minZ, maxZ;
    bool Holds(Platform::Vec3 map) const {
        return map.x >= minX && map.x <= maxX && map.z >= minZ && map.z <= maxZ;
    }
};

// Walks of three seconds up, down, right and left on the screen: north, south, east and west on the map.
constexpr const char* WALK_NORTH = "tests/e2e/walk-north.json";
constexpr const char* WALK_SOUTH = "tests/e2e/walk-south.json";
constexpr const char* WALK_EAST = "tests/e2e/walk.json";
constexpr const char* WALK_WEST = "tests/e2e/walk-west.json";

} // namespace TavriloTest
