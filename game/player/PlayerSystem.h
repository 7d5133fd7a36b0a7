// Tells every other system which entity is the player: the first PlayerComponent registered, until it is
// destroyed (the next one registered then takes its place).
// Serves: OnSpawnedEntity; publishes GetPlayer
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/player/PlayerComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class PlayerSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(PlayerSystem)

public:
    Platform::Handle<PlayerComponent> component;

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    PlayerComponent* GetPlayer() { return component.Get(); }
};

} // namespace Tavrilo
