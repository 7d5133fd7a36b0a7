// Counts the player's play time (scaled frame time) and deaths, restores both when the player is
// registered and stores them in the save document; a death is written to the document at once.
// Serves: OnSpawnedEntity, OnAddPlayerDiedCount; publishes GetPlayerData
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"
#include "game/player/PlayerDataComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class PlayerDataSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(PlayerDataSystem)

public:
    // The document's playerData record, from Load.
    GameData::PlayerData* saveData = nullptr;
    Platform::Handle<PlayerDataComponent> component;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnAddPlayerDiedCount();
    PlayerDataComponent* GetPlayerData() { return component.Get(); }
};

} // namespace Tavrilo
