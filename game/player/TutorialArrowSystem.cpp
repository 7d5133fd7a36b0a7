#include "game/player/TutorialArrowSystem.h"

#include "framework/event/GameEvent.h"
#include "game/player/TutorialArrowComponent.h"

namespace Tavrilo {

void TutorialArrowSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&TutorialArrowSystem::OnSpawnedEntity>(this);
    gameEvent->OnSpawnTutorialArrow.Attach<&TutorialArrowSystem::OnSpawnTutorialArrow>(this);
    gameEvent->OnRemoveTutorialArrow.Attach<&TutorialArrowSystem::OnRemoveTutorialArrow>(this);
}

void TutorialArrowSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (component != nullptr) {
        return;
    }
    if (auto* holder = entity.GetComponent<TutorialArrowComponent>()) {
        component = holder;
        component->ResetRuntimeData();
    }
}

void TutorialArrowSystem::OnSpawnTutorialArrow(Platform::SceneObject& origin, Platform::SceneObject& target) {
    if (component == nullptr) {
        return;
    }
    if (TutorialArrow* arrow = component->arrow.Get()) {
        arrow->StartAiming(origin, target);
    }
}

void TutorialArrowSystem::OnRemoveTutorialArrow() {
    if (component == nullptr) {
        return;
    }
    if (TutorialArrow* arrow = component->arrow.Get()) {
        arrow->StopAiming();
    }
}

} // namespace Tavrilo
