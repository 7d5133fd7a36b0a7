// Holds the hand weapon models: resets every registered CloseAttackWeaponComponent.
// Serves: OnSpawnedEntity
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

class CloseAttackWeaponSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(CloseAttackWeaponSystem)

public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
};

} // namespace Tavrilo
