/*
 * Spawning resets the component, and the frame update then counts it down and removes the entity
 * when its time is up.
 */
#include "game/common/AutoDisableSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/AutoDisableComponent.h"

namespace Tavrilo {

void AutoDisableSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&AutoDisableSystem::OnSpawnedEntity>(this);
}

void AutoDisableSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    // The result is not needed, since OnUpdate reaches the component through its group.
    Kelbrin::ResetSpawned<AutoDisableComponent>(entity);
}

void AutoDisableSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<AutoDisableComponentGroup>([this, deltaTime](AutoDisableComponentGroup& group) {
        AutoDisableComponent& component = *group.data1;
        component.cooldown -= deltaTime;
        // Exactly 0 still counts as alive: from 1 second in steps of 0.25, the fourth frame leaves
        // 0 and the fifth removes the entity.
        if (component.cooldown >= 0.0f) {
            return;
        }
        Kelbrin::Entity& entity = *group.entity;
        if (component.nullifyParent) {
            entity.gameObject->SetParent(nullptr);
        }
        // Switched off before the event is raised, so listeners see an inactive object.
        entity.gameObject->SetActive(false);
        gameEvent->OnRemovedEntity.Raise(entity);
    });
}

} // namespace Tavrilo
