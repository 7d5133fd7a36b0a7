// Tells every other system which entity is the player: the first PlayerComponent registered.
// Serves: OnSpawnedEntity; publishes GetPlayer
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

class PlayerComponent;

class PlayerSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(PlayerSystem)

public:
    PlayerComponent* component = nullptr;

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    PlayerComponent* GetPlayer() { return component; }
};

} // namespace Tavrilo
