// Pulls bodies down at their authored points each physics step: at every point, in list order, the
// acceleration (0, −CurrentGravityForce × dt, 0) at the point's world position.
// Serves: OnSpawnedEntity
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

class GravityApplierSystem final : public Kelbrin::AGameSystem, public Kelbrin::IFixedUpdateSystem {
    KELBRIN_SYSTEM(GravityApplierSystem)

public:
    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
};

} // namespace Tavrilo
