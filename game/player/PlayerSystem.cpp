#include "game/player/PlayerSystem.h"

#include "framework/event/GameEvent.h"
#include "game/player/PlayerComponent.h"

namespace Tavrilo {

void PlayerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PlayerSystem::OnSpawnedEntity>(this);
    gameEvent->GetPlayer.Publish<&PlayerSystem::GetPlayer>(this);
}

void PlayerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (component != nullptr) {
        return;
    }
    if (auto* player = entity.GetComponent<PlayerComponent>()) {
        component = player;
        component->ResetRuntimeData();
    }
}

} // namespace Tavrilo
