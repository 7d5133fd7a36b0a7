// EnemyAnimationComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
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
