/*
 * Resolves the current weapon model and writes its values into the CloseAttackComponent beside the
 * swapper, where the next strike reads them. Spawning just resets the swapper; the copy waits for
 * its own event.
 */
#include "game/combat/CloseAttackWeaponSwapperSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/CloseAttackComponent.h"

namespace Tavrilo {

void CloseAttackWeaponSwapperSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&CloseAttackWeaponSwapperSystem::OnSpawnedEntity>(this);
    gameEvent->OnApplyCloseAttackWeaponSwapper
        .Attach<&CloseAttackWeaponSwapperSystem::OnApplyCloseAttackWeaponSwapper>(this);
}

void CloseAttackWeaponSwapperSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<CloseAttackWeaponSwapperComponent>(entity);
}

void CloseAttackWeaponSwapperSystem::OnApplyCloseAttackWeaponSwapper(
    CloseAttackWeaponSwapperComponent& swapper) {
    CloseAttackWeaponComponent* weapon = nullptr;
    // When the entity component is gone or carries no weapon, the previously resolved
    // currentWeapon stays in use.
    if (const Kelbrin::EntityComponent* ec = swapper.currentWeaponEC.Get();
        ec != nullptr && ec->TryGetComponentRaw(weapon)) {
        swapper.currentWeapon = weapon;
    }
    const CloseAttackWeaponComponent* current = swapper.currentWeapon.Get();
    CloseAttackComponent* closeAttack = swapper.owner->GetComponent<CloseAttackComponent>();
    if (current == nullptr || closeAttack == nullptr) {
        return;
    }
    // Replaces the base power alone; the upgrade bonus is a separate field and survives the swap.
    closeAttack->baseAttackPower = current->baseAttackPower;
    closeAttack->hitVFXPos = current->hitVFXPos;
}

} // namespace Tavrilo
