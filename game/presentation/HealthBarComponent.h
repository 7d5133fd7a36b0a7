// HealthBarComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class HealthBarComponent final : public Kelbrin::ComponentOf<HealthBarComponent> {
    KELBRIN_COMPONENT(HealthBarComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class HealthBarComponentGroup final
    : public Kelbrin::ComponentGroup<HealthBarComponentGroup, HealthBarComponent> {
    KELBRIN_GROUP(HealthBarComponentGroup)
};

} // namespace Tavrilo
