#include "game/player/PlayerDataSystem.h"

#include "framework/event/GameEvent.h"
#include "game/player/PlayerDataComponent.h"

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
    if (component != nullptr) {
        return;
    }
    auto* data = entity.GetComponent<PlayerDataComponent>();
    if (data == nullptr) {
        return;
    }
    component = data;
    component->ResetRuntimeData();
    if (saveData != nullptr) {
        component->playTime = static_cast<float>(saveData->PlayTime());
        component->diedCount = saveData->DiedCount();
    }
}

void PlayerDataSystem::OnUpdate(float deltaTime) {
    if (component != nullptr) {
        component->playTime += deltaTime;
    }
}

void PlayerDataSystem::OnAddPlayerDiedCount() {
    if (component == nullptr) {
        return;
    }
    component->diedCount += 1;
    if (saveData != nullptr) {
        saveData->SetDiedCount(component->diedCount);
    }
}

void PlayerDataSystem::Save(GameData& gameData) {
    if (component == nullptr) {
        return;
    }
    GameData::PlayerData& record = gameData.Save().playerData;
    record.SetPlayTime(static_cast<std::int32_t>(component->playTime));
    record.SetDiedCount(component->diedCount);
}

} // namespace Tavrilo
