// Marks enemies: resets every registered EnemyComponent (the mark carries no behaviour of its own).
// Serves: OnSpawnedEntity
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

class EnemySystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(EnemySystem)

public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
};

} // namespace Tavrilo
