/*
 * Resets the weapon component of each spawned entity and does nothing more; the weapon's values
 * are read elsewhere, by the swapper system.
 */
#include "game/combat/CloseAttackWeaponSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/CloseAttackWeaponComponent.h"

namespace Tavrilo {

void CloseAttackWeaponSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&CloseAttackWeaponSystem::OnSpawnedEntity>(this);
}

void CloseAttackWeaponSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<CloseAttackWeaponComponent>(entity);
}

} // namespace Tavrilo
