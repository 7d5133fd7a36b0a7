// SelfExploderComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class SelfExploderComponent final : public Kelbrin::ComponentOf<SelfExploderComponent> {
    KELBRIN_COMPONENT(SelfExploderComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class SelfExploderComponentGroup final
    : public Kelbrin::ComponentGroup<SelfExploderComponentGroup, SelfExploderComponent> {
    KELBRIN_GROUP(SelfExploderComponentGroup)
};

} // namespace Tavrilo
