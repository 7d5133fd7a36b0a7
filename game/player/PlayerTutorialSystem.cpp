/*
 * Carries the "has swiped" flag from the save to the component and back, and shows or hides the
 * hint by it. Load must run before the player spawns, since the flag is copied at registration,
 * and StartGame after it, since it reads the component. Save writes the flag back only while a
 * tutorial component exists.
 */
#include "game/player/PlayerTutorialSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

void PlayerTutorialSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PlayerTutorialSystem::OnSpawnedEntity>(this);
    gameEvent->OnTutorial_SetHasSwipedToMove.Attach<&PlayerTutorialSystem::OnTutorial_SetHasSwipedToMove>(
        this);
}

void PlayerTutorialSystem::Load(GameData& gameData) {
    // Points into gameData's save, which must therefore outlive this system's use of it.
    saveData = &gameData.Save().tutorialData;
}

void PlayerTutorialSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    PlayerTutorialComponent* tutorial = Kelbrin::TakeFirstSpawned(component, entity);
    if (tutorial != nullptr && saveData != nullptr) {
        tutorial->hasSwipedToMove = saveData->HasSwipedToMove();
    }
}

void PlayerTutorialSystem::StartGame() {
    const PlayerTutorialComponent* tutorial = component.Get();
    if (tutorial == nullptr) {
        return;
    }
    if (SwipeToMoveCanvas* hint = tutorial->swipeToMoveCanvas.Get()) {
        hint->GetSceneObject().SetActive(!tutorial->hasSwipedToMove);
    }
}

void PlayerTutorialSystem::OnTutorial_SetHasSwipedToMove() {
    PlayerTutorialComponent* tutorial = component.Get();
    // Once the flag is set further calls end here, so the hint is told to hide only the first
    // time.
    if (tutorial == nullptr || tutorial->hasSwipedToMove) {
        return;
    }
    tutorial->hasSwipedToMove = true;
    if (SwipeToMoveCanvas* hint = tutorial->swipeToMoveCanvas.Get()) {
        hint->HideUI();
    }
}

void PlayerTutorialSystem::Save(GameData& gameData) {
    if (const PlayerTutorialComponent* tutorial = component.Get()) {
        gameData.Save().tutorialData.SetHasSwipedToMove(tutorial->hasSwipedToMove);
    }
}

} // namespace Tavrilo
