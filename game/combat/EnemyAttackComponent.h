// EnemyAttackComponent: an enemy's attack, which starts when the target is close and hurts what is inside the
// attack trigger. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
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
