// Attaches pooled particle effects to an effect target's points: all of them when the application asks
// for as many or more, otherwise that many drawn at random without repeats. A target registered again
// first sends the effects left on its points back to the pool.
// Serves: OnSpawnedEntity, OnSpawnPFXOnTarget
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity, OnRemovedEntity
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/PFXTargetComponent.h"

namespace Tavrilo {

class PFXTargetSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(PFXTargetSystem)

public:
    using SpawnParamaters = PFXTargetSpawnParamaters;

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSpawnPFXOnTarget(PFXTargetComponent& target, PFXTargetSpawnParamaters& parameters);
};

} // namespace Tavrilo
