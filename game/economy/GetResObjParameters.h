// What the nearest-resource-object query asks for (ResObjSystem::GetResObjParameters, kept at namespace
// scope so that the bus can name it): a point, the kinds of object wanted and the state of their health.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/economy/ResObjID.h"
#include "platform/math/Vec3.h"

namespace Tavrilo {

struct GetResObjParameters {
    enum class HealthComponentState : std::int32_t {
        // Any object, with or without health.
        Ignore = 0,
        // Only objects with a living health.
        Alive = 1,
        // Only objects with a dead health.
        Dead = 2,
    };

    GetResObjParameters(Platform::Vec3 targetPos, std::vector<const ResObjID*> targetIDs,
                        HealthComponentState healthState)
        : TargetPos(targetPos), TargetIDs(std::move(targetIDs)), HealthState(healthState) {}

    const Platform::Vec3 TargetPos;
    // Compared by identity.
    const std::vector<const ResObjID*> TargetIDs;
    const HealthComponentState HealthState;
};

} // namespace Tavrilo
