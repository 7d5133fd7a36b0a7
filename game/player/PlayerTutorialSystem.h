// Remembers whether the player has ever walked: shows the swipe hint at game start until then, hides it
// at the first walk, and stores the flag in the save document.
// Serves: OnSpawnedEntity, OnTutorial_SetHasSwipedToMove
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"
#include "game/player/PlayerTutorialComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class PlayerTutorialSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(PlayerTutorialSystem)

public:
    // The document's tutorialData record, from Load.
    GameData::TutorialData* saveData = nullptr;
    Platform::Handle<PlayerTutorialComponent> component;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void StartGame() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnTutorial_SetHasSwipedToMove();
};

} // namespace Tavrilo
