// AutoDisableComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class AutoDisableComponent final : public Kelbrin::ComponentOf<AutoDisableComponent> {
    KELBRIN_COMPONENT(AutoDisableComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class AutoDisableComponentGroup final
    : public Kelbrin::ComponentGroup<AutoDisableComponentGroup, AutoDisableComponent> {
    KELBRIN_GROUP(AutoDisableComponentGroup)
};

} // namespace Tavrilo
