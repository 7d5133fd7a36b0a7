#include "game/player/PlayerSkinSystem.h"

#include "framework/event/GameEvent.h"
#include "game/player/PlayerSkinComponent.h"

namespace Tavrilo {

void PlayerSkinSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PlayerSkinSystem::OnSpawnedEntity>(this);
}

void PlayerSkinSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (auto* component = entity.GetComponent<PlayerSkinComponent>()) {
        component->ResetRuntimeData();
    }
}

} // namespace Tavrilo
