// The player's weapon slot: resets every registered CloseAttackWeaponSwapperComponent, and on request copies
// the current weapon's attack power and striking point into the close attack of the same entity.
// Serves: OnSpawnedEntity, OnApplyCloseAttackWeaponSwapper
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/CloseAttackWeaponSwapperComponent.h"

namespace Tavrilo {

class CloseAttackWeaponSwapperSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(CloseAttackWeaponSwapperSystem)

public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnApplyCloseAttackWeaponSwapper(CloseAttackWeaponSwapperComponent& swapper);
};

} // namespace Tavrilo
