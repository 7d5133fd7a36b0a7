// EnemyAnimationComponent: the animation parameters, animation events and head aim of an enemy. Authored in
// content and reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class EnemyAnimationComponent final : public Kelbrin::ComponentOf<EnemyAnimationComponent> {
    KELBRIN_COMPONENT(EnemyAnimationComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class EnemyAnimationComponentGroup final
    : public Kelbrin::ComponentGroup<EnemyAnimationComponentGroup, EnemyAnimationComponent> {
    KELBRIN_GROUP(EnemyAnimationComponentGroup)
};

} // namespace Tavrilo
