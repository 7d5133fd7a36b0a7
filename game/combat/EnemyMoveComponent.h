// EnemyMoveComponent: an enemy's walk over the navigation mesh towards its target. Authored in content and
// reset when its entity is registered; the group below is the one its system iterates.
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
