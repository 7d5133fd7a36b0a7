/*
 * Picks the player out of the spawn events and answers GetPlayer from the same handle, which gives
 * null until a PlayerComponent is registered.
 */
#include "game/player/PlayerSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

void PlayerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PlayerSystem::OnSpawnedEntity>(this);
    gameEvent->GetPlayer.Publish<&PlayerSystem::GetPlayer>(this);
}

void PlayerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::TakeFirstSpawned(component, entity);
}

} // namespace Tavrilo
