// BranchActivatorComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class BranchActivatorComponent final : public Kelbrin::ComponentOf<BranchActivatorComponent> {
    KELBRIN_COMPONENT(BranchActivatorComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class BranchActivatorComponentGroup final
    : public Kelbrin::ComponentGroup<BranchActivatorComponentGroup, BranchActivatorComponent> {
    KELBRIN_GROUP(BranchActivatorComponentGroup)
};

} // namespace Tavrilo
