// The grabbable objects: held (kinematic, solid colliders off, riding the rope), thrown (an impulse, a
// trail and the attack colour, strikes on what they fly into for a short window), worn by hits (scale and
// mesh steps) and broken when worn out (break effect, debris, removal or death through their health).
// Serves: OnSpawnedEntity, OnSetGrabbableAsGrabbed, OnSetGrabbableAsReleased, OnThrowGrabbable,
//         OnIncreaseGrabbableApplyDamageCountByOne, OnSetGrabbableApplyDamageCount, OnSpawnGrabbableHitVFX
// Raises: OnCheckImmunityThenApplyDamage, onVibrate, OnSpawnSelfExploder, OnSpawnEntityFromPool,
//         OnSpawnedEntity, OnRemovedEntity; through the callbacks set-up installs:
//         OnPassImmunityThenApplyDamage, OnApplyDamageUntilDie, OnDisallowEnemyMove,
//         OnAllowEnemyMoveAfterDelay, OnDisallowEnemyAttack, OnAllowEnemyAttack, OnEnableExplosionCollider,
//         OnExplode, OnDisableExplosionCollider
#pragma once

#include <cstdint>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/swing/GrabbableComponent.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class GrabbableSystem final : public Kelbrin::AGameSystem, public Kelbrin::IFixedUpdateSystem {
    KELBRIN_SYSTEM(GrabbableSystem)

public:
    void SetupEvents() override;
    // Fades the attack colour of thrown objects back and ends a throw's look when it slows down or its
    // strike window is over.
    void OnFixedUpdate(float deltaTime) override;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSetGrabbableAsGrabbed(GrabbableComponent& grabbable);
    void OnSetGrabbableAsReleased(GrabbableComponent& grabbable);
    void StartBeingThrown(GrabbableComponent& grabbable, Platform::Vec3 direction, float power,
                          Platform::Vec3 throwerPos);
    void OnIncreaseGrabbableApplyDamageCountByOne(GrabbableComponent& grabbable);
    void OnSetGrabbableApplyDamageCount(GrabbableComponent& grabbable, std::int32_t count);
    void OnSpawnGrabbableHitVFX(GrabbableComponent& grabbable, Platform::Vec3 position);

    // Set-up (GrabbableSystem.cpp).
    void SetUp(GrabbableComponent& grabbable);
    void InstallSiblingSteps(GrabbableComponent& grabbable);

    // Wear and break (GrabbableSystem_Wear.cpp).
    void Wear(GrabbableComponent& grabbable, std::int32_t steps);
    void Break(GrabbableComponent& grabbable);
    // The scale and mesh steps for the remaining share r of the wear.
    static void ApplyWearAppearance(GrabbableComponent& grabbable, float remainingShare);
    static float RemainingShare(const GrabbableComponent& grabbable);

    // Thrown (GrabbableSystem_Throw.cpp).
    void OnStrikeTriggerEntered(GrabbableComponent& grabbable, Platform::Collider& other);
    void SpawnHitVFX(GrabbableComponent& grabbable, Platform::Vec3 position);
    void SpawnTrail(GrabbableComponent& grabbable);
    void RemoveTrail(GrabbableComponent& grabbable);
    void ResetAppearance(GrabbableComponent& grabbable);
    static void SetMeshColors(GrabbableComponent& grabbable, float towardsInitial);
    static float Speed(const GrabbableComponent& grabbable);
};

} // namespace Tavrilo
