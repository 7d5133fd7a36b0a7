// While an applier is active, every effect target its trigger touches receives a batch of its effect (a
// new batch per touch). Appliers held on the rope are switched on at the grab and off at the release.
// Serves: OnSpawnedEntity, OnActivatePFXApplier, OnDeactivatePFXApplier
// Raises: OnSpawnPFXOnTarget
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/PFXApplierComponent.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class PFXApplierSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(PFXApplierSystem)

public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnActivatePFXApplier(PFXApplierComponent& applier);
    void OnDeactivatePFXApplier(PFXApplierComponent& applier);

    void OnTriggerEnter(PFXApplierComponent& applier, Platform::Collider& other);
};

} // namespace Tavrilo
