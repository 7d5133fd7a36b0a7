// EnemyComponent: its data, authored in content and reset when its entity is registered, and the group its
// system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class EnemyComponent final : public Kelbrin::ComponentOf<EnemyComponent> {
    KELBRIN_COMPONENT(EnemyComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class EnemyComponentGroup final : public Kelbrin::ComponentGroup<EnemyComponentGroup, EnemyComponent> {
    KELBRIN_GROUP(EnemyComponentGroup)
};

} // namespace Tavrilo
