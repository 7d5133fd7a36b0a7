// BuildingBuilderComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class BuildingBuilderComponent final : public Kelbrin::ComponentOf<BuildingBuilderComponent> {
    KELBRIN_COMPONENT(BuildingBuilderComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class BuildingBuilderComponentGroup final
    : public Kelbrin::ComponentGroup<BuildingBuilderComponentGroup, BuildingBuilderComponent> {
    KELBRIN_GROUP(BuildingBuilderComponentGroup)
};

} // namespace Tavrilo
