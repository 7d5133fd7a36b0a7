/*
 * Relays two events to the arrow: a spawn request aims it between the two given objects, a remove
 * request stops it. The holder comes in through OnSpawnedEntity, so a request raised before then
 * is dropped, not queued.
 */
#include "game/player/TutorialArrowSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

void TutorialArrowSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&TutorialArrowSystem::OnSpawnedEntity>(this);
    gameEvent->OnSpawnTutorialArrow.Attach<&TutorialArrowSystem::OnSpawnTutorialArrow>(this);
    gameEvent->OnRemoveTutorialArrow.Attach<&TutorialArrowSystem::OnRemoveTutorialArrow>(this);
}

void TutorialArrowSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::TakeFirstSpawned(component, entity);
}

void TutorialArrowSystem::OnSpawnTutorialArrow(Platform::SceneObject& origin, Platform::SceneObject& target) {
    const TutorialArrowComponent* holder = component.Get();
    if (holder == nullptr) {
        return;
    }
    // The arrow has a handle of its own and can be unset or gone while its holder still exists.
    if (TutorialArrow* arrow = holder->arrow.Get()) {
        arrow->StartAiming(origin, target);
    }
}

void TutorialArrowSystem::OnRemoveTutorialArrow() {
    const TutorialArrowComponent* holder = component.Get();
    if (holder == nullptr) {
        return;
    }
    if (TutorialArrow* arrow = holder->arrow.Get()) {
        arrow->StopAiming();
    }
}

} // namespace Tavrilo
