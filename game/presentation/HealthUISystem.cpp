/*
 * Answers requests for a health bar with a pooled entity that is positioned, announced and handed
 * back to the raiser. It depends on a provider having been picked up from an earlier
 * OnSpawnedEntity, and each step that yields null ends the request with null.
 */
#include "game/presentation/HealthUISystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

void HealthUISystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&HealthUISystem::OnSpawnedEntity>(this);
    gameEvent->OnSpawnHealthBar.Publish<&HealthUISystem::OnSpawnHealthBar>(this);
}

void HealthUISystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::TakeFirstSpawned(component, entity);
}

HealthBarComponent* HealthUISystem::OnSpawnHealthBar(Kelbrin::EntityComponent* prefab,
                                                     Platform::SceneObject& point) {
    const HealthUIComponent* provider = component.Get();
    if (provider == nullptr) {
        return nullptr;
    }
    // The caller's prefab wins over the provider's template, yet the provider check above still
    // comes first, so a prefab alone is not enough.
    Kelbrin::EntityComponent* barTemplate = prefab != nullptr ? prefab : provider->healthBarPrefab.Get();
    if (barTemplate == nullptr) {
        return nullptr;
    }
    Kelbrin::Entity* entity = gameEvent->OnSpawnEntityFromPool.Raise(barTemplate);
    if (entity == nullptr) {
        return nullptr;
    }
    entity->gameObject->SetPosition(point.Position());
    gameEvent->OnSpawnedEntity.Raise(*entity);
    HealthBarComponent* bar = entity->GetComponent<HealthBarComponent>();
    if (bar == nullptr) {
        // A template without a bar: its copy goes straight back to the pool.
        gameEvent->OnRemovedEntity.Raise(*entity);
        return nullptr;
    }
    // Set after OnSpawnedEntity has been raised, so a handler that resets the bar on registration
    // cannot wipe it.
    bar->targetPos = &point;
    return bar;
}

} // namespace Tavrilo
