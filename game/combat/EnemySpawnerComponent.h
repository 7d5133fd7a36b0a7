// EnemySpawnerComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class EnemySpawnerComponent final : public Kelbrin::ComponentOf<EnemySpawnerComponent> {
    KELBRIN_COMPONENT(EnemySpawnerComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class EnemySpawnerComponentGroup final
    : public Kelbrin::ComponentGroup<EnemySpawnerComponentGroup, EnemySpawnerComponent> {
    KELBRIN_GROUP(EnemySpawnerComponentGroup)
};

} // namespace Tavrilo
