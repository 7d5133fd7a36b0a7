// EnemyMoveComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class EnemyMoveComponent final : public Kelbrin::ComponentOf<EnemyMoveComponent> {
    KELBRIN_COMPONENT(EnemyMoveComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class EnemyMoveComponentGroup final
    : public Kelbrin::ComponentGroup<EnemyMoveComponentGroup, EnemyMoveComponent> {
    KELBRIN_GROUP(EnemyMoveComponentGroup)
};

} // namespace Tavrilo
