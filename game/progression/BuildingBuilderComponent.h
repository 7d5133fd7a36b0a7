// BuildingBuilderComponent: a building that grows in stages as it is paid for and switches scene objects on
// and off when finished. Authored in content and reset when its entity is registered; the group below is the
// one its system iterates.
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
