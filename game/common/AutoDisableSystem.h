// Removes an entity a fixed time after its registration: counts its cooldown down by the frame time and,
// in the first frame that takes it below 0, optionally detaches it, switches it off and unregisters it.
// Serves: OnSpawnedEntity
// Raises: OnRemovedEntity
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

class AutoDisableSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(AutoDisableSystem)

public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
};

} // namespace Tavrilo
