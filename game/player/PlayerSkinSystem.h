// Holds the player's visible model: resets every registered PlayerSkinComponent.
// Serves: OnSpawnedEntity
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

class PlayerSkinSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(PlayerSkinSystem)

public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
};

} // namespace Tavrilo
