// HealingAreaComponent: an area that gives what stands inside it one point of health every cool-down.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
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
