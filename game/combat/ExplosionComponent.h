// ExplosionComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ExplosionComponent final : public Kelbrin::ComponentOf<ExplosionComponent> {
    KELBRIN_COMPONENT(ExplosionComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ExplosionComponentGroup final
    : public Kelbrin::ComponentGroup<ExplosionComponentGroup, ExplosionComponent> {
    KELBRIN_GROUP(ExplosionComponentGroup)
};

} // namespace Tavrilo
