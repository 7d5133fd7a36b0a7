// HealthComponent: its data, authored in content and reset when its entity is registered, and the group its
// system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class HealthComponent final : public Kelbrin::ComponentOf<HealthComponent> {
    KELBRIN_COMPONENT(HealthComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class HealthComponentGroup final : public Kelbrin::ComponentGroup<HealthComponentGroup, HealthComponent> {
    KELBRIN_GROUP(HealthComponentGroup)
};

} // namespace Tavrilo
