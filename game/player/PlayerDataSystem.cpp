#include "game/player/PlayerDataSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

namespace {

// The whole seconds of seconds, held within the int32 range: the clock is a float, whose nearest value to
// the largest int32 is already past it, and a conversion beyond the range would wrap to a negative time.
std::int32_t WholeSeconds(float seconds) {
    constexpr double HIGHEST = std::numeric_limits<std::int32_t>::max();
    constexpr double LOWEST = std::numeric_limits<std::int32_t>::min();
    return std::isnan(seconds)
               ? 0
               : static_cast<std::int32_t>(std::clamp(static_cast<double>(seconds), LOWEST, HIGHEST));
}

} // namespace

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
    record.SetPlayTime(WholeSeconds(data->playTime));
    record.SetDiedCount(data->diedCount);
}

} // namespace Tavrilo
