// EnemySpawnerComponent: a spawner that produces enemies at its spawn points, up to a number alive at once
// and a total. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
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
