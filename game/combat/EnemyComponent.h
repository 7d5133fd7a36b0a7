// EnemyComponent: the mark that makes its entity an enemy for target filters and the spawners. Authored in
// content and reset when its entity is registered; the group below is the one its system iterates.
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
