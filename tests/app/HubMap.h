// The hub scene's map coordinates: its roots turn the map by -45 degrees about the up axis (CONTENT's
// layout is given in map-local metres), so the e2e tests name places as the layout does.
#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace TavriloTest {

// The map-local point of a world point of the hub.
inline Platform::Vec3 HubMapPoint(Platform::Vec3 world) {
    return Platform::Quat::Euler(0.0f, -45.0f, 0.0f).Inverse() * world;
}

} // namespace TavriloTest
