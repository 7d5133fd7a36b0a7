#include "game/player/PlayerTutorialSystem.h"

#include "framework/event/GameEvent.h"
#include "game/player/PlayerTutorialComponent.h"

namespace Tavrilo {

void PlayerTutorialSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PlayerTutorialSystem::OnSpawnedEntity>(this);
    gameEvent->OnTutorial_SetHasSwipedToMove.Attach<&PlayerTutorialSystem::OnTutorial_SetHasSwipedToMove>(
        this);
}

void PlayerTutorialSystem::Load(GameData& gameData) {
    saveData = &gameData.Save().tutorialData;
}

void PlayerTutorialSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (component != nullptr) {
        return;
    }
    auto* tutorial = entity.GetComponent<PlayerTutorialComponent>();
    if (tutorial == nullptr) {
        return;
    }
    component = tutorial;
    component->ResetRuntimeData();
    if (saveData != nullptr) {
        component->hasSwipedToMove = saveData->HasSwipedToMove();
    }
}

void PlayerTutorialSystem::StartGame() {
    if (component == nullptr) {
        return;
    }
    if (SwipeToMoveCanvas* hint = component->swipeToMoveCanvas.Get()) {
        hint->GetSceneObject().SetActive(!component->hasSwipedToMove);
    }
}

void PlayerTutorialSystem::OnTutorial_SetHasSwipedToMove() {
    if (component == nullptr || component->hasSwipedToMove) {
        return;
    }
    component->hasSwipedToMove = true;
    if (SwipeToMoveCanvas* hint = component->swipeToMoveCanvas.Get()) {
        hint->HideUI();
    }
}

void PlayerTutorialSystem::Save(GameData& gameData) {
    if (component != nullptr) {
        gameData.Save().tutorialData.SetHasSwipedToMove(component->hasSwipedToMove);
    }
}

} // namespace Tavrilo
