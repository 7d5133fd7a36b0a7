// Explosions: the blast trigger tracks the healths and effect targets inside it while it is on; an
// explosion damages every health there (immune or not) and pushes it away from the blast, attaches the
// explosion's particle effect to the effect targets there and shows the explosion effect.
// Serves: OnSpawnedEntity, OnEnableExplosionCollider, OnDisableExplosionCollider, OnExplode
// Raises: OnPassImmunityThenApplyDamage, OnApplyForceToHealth, OnSpawnPFXOnTarget, OnSpawnEntityFromPool,
//         OnSpawnedEntity
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/ExplosionComponent.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class ExplosionSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(ExplosionSystem)

public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnEnableExplosionCollider(ExplosionComponent& explosion);
    void OnDisableExplosionCollider(ExplosionComponent& explosion);
    void OnExplode(ExplosionComponent& explosion);

    void OnTriggerEnter(ExplosionComponent& explosion, Platform::Collider& other);
    void OnTriggerExit(ExplosionComponent& explosion, Platform::Collider& other);
};

} // namespace Tavrilo
