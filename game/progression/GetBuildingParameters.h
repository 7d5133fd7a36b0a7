// What the nearest-building query asks for (BuildingBuilderSystem::GetBuildingParameters, kept at namespace
// scope so that the bus can name it): a point, the kinds of building wanted and whether they are finished.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/progression/BuildingTag.h"
#include "platform/math/Vec3.h"

namespace Tavrilo {

struct GetBuildingParameters {
    enum class BuildingComponentState : std::int32_t {
        // Any building.
        Ignore = 0,
        // Only buildings not finished yet.
        NotBuilt = 1,
        // Only finished buildings.
        Built = 2,
    };

    GetBuildingParameters(Platform::Vec3 targetPos, std::vector<const BuildingTag*> targetTags,
                          BuildingComponentState buildingState)
        : TargetPos(targetPos), TargetTags(std::move(targetTags)), BuildingState(buildingState) {}

    const Platform::Vec3 TargetPos;
    // Compared by identity.
    const std::vector<const BuildingTag*> TargetTags;
    const BuildingComponentState BuildingState;
};

} // namespace Tavrilo
