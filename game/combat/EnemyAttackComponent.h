// EnemyAttackComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class EnemyAttackComponent final : public Kelbrin::ComponentOf<EnemyAttackComponent> {
    KELBRIN_COMPONENT(EnemyAttackComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class EnemyAttackComponentGroup final
    : public Kelbrin::ComponentGroup<EnemyAttackComponentGroup, EnemyAttackComponent> {
    KELBRIN_GROUP(EnemyAttackComponentGroup)
};

} // namespace Tavrilo
