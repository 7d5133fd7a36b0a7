/*
 * Runs the EnemyComponent reset on each entity announced through OnSpawnedEntity and keeps no
 * state of its own between calls.
 */
#include "game/combat/EnemySystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/EnemyComponent.h"

namespace Tavrilo {

void EnemySystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&EnemySystem::OnSpawnedEntity>(this);
}

void EnemySystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<EnemyComponent>(entity);
}

} // namespace Tavrilo
