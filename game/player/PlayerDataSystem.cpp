#include "game/player/PlayerDataSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

void PlayerDataSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PlayerDataSystem::OnSpawnedEntity>(this);
    gameEvent->OnAddPlayerDiedCount.Attach<&PlayerDataSystem::OnAddPlayerDiedCount>(this);
    gameEvent->GetPlayerData.Publish<&PlayerDataSystem::GetPlayerData>(this);
}

void PlayerDataSystem::Load(GameData& gameData) {
    saveData = &gameData.Save().playerData;
}

void PlayerDataSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    PlayerDataComponent* data = Kelbrin::TakeFirstSpawned(component, entity);
    if (data != nullptr && saveData != nullptr) {
        data->playTime = static_cast<float>(saveData->PlayTime());
        data->diedCount = saveData->DiedCount();
    }
}

void PlayerDataSystem::OnUpdate(float deltaTime) {
    if (PlayerDataComponent* data = component.Get()) {
        data->playTime += deltaTime;
    }
}

void PlayerDataSystem::OnAddPlayerDiedCount() {
    PlayerDataComponent* data = component.Get();
    if (data == nullptr) {
        return;
    }
    data->diedCount += 1;
    if (saveData != nullptr) {
        saveData->SetDiedCount(data->diedCount);
    }
}

void PlayerDataSystem::Save(GameData& gameData) {
    const PlayerDataComponent* data = component.Get();
    if (data == nullptr) {
        return;
    }
    GameData::PlayerData& record = gameData.Save().playerData;
    record.SetPlayTime(static_cast<std::int32_t>(data->playTime));
    record.SetDiedCount(data->diedCount);
}

} // namespace Tavrilo
