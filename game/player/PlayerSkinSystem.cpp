/*
 * Passes each spawned entity to the shared reset for PlayerSkinComponent, whose own reset is
 * empty, so the handles to the model's parts remain.
 */
#include "game/player/PlayerSkinSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/player/PlayerSkinComponent.h"

namespace Tavrilo {

void PlayerSkinSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PlayerSkinSystem::OnSpawnedEntity>(this);
}

void PlayerSkinSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<PlayerSkinComponent>(entity);
}

} // namespace Tavrilo
