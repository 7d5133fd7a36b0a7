// Brings dead entities back: a health's death starts its resurrector's cool-down, and when it runs out the
// entity is moved to its comeback point (when it has one) and resurrected. An entity that registers
// already dead (its stored health is 0) starts the cool-down at once, so a saved death does not last
// forever.
// Serves: OnSpawnedEntity, OnStartResurrecting
// Raises: OnResurrect
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/ResurrectorComponent.h"

namespace Tavrilo {

class ResurrectorSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(ResurrectorSystem)

public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnStartResurrecting(ResurrectorComponent& resurrector);
};

} // namespace Tavrilo
