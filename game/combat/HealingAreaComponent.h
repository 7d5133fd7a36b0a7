// HealingAreaComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class HealingAreaComponent final : public Kelbrin::ComponentOf<HealingAreaComponent> {
    KELBRIN_COMPONENT(HealingAreaComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class HealingAreaComponentGroup final
    : public Kelbrin::ComponentGroup<HealingAreaComponentGroup, HealingAreaComponent> {
    KELBRIN_GROUP(HealingAreaComponentGroup)
};

} // namespace Tavrilo
