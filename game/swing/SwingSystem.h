// Circles the rope weight around its owner while the pad is held and something swingable stands inside
// the swing area; damages and pushes every entity with health that the rope meets, and draws the weight
// back to its rest point when the pad is let go. A held object (grab) changes the attack and the trail.
// Serves: OnSpawnedEntity, OnStartSwinging, OnStopSwinging, OnModifySwingRuntimeByGrabbable,
//         OnResetSwingRuntime, OnSetSwingUpgradedAttackPower
// Raises: OnCheckImmunityThenApplyDamage, OnApplyForceToHealth, onVibrate, OnSpawnEntityFromPool,
//         OnSpawnedEntity, OnPlayerAnimationSwing, OnPlayerAnimationRelease; through the callbacks set-up
//         installs: OnEnterTriggerSwingGrab, OnReleaseFromSwingGrab, OnStopSwingThrow,
//         OnPlaySwingThrowMotion, OnSpawnGrabbableHitVFX
#pragma once

#include <cstdint>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/swing/SwingComponent.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class GrabbableComponent;
class HealthComponent;

class SwingSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(SwingSystem)

public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // Swingable entities still inside the area: prunes missing, switched-off and far entries first.
    static int ValidCount(SwingComponent& swing);
    // Whether an entity that entered the area may start a swing.
    static bool IsValidEntity(const SwingComponent& swing, const Kelbrin::Entity& entity);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnStartSwinging(SwingComponent& swing);
    void OnStopSwinging(SwingComponent& swing);
    void OnResetSwingRuntime(SwingComponent& swing);
    void OnModifySwingRuntimeByGrabbable(SwingComponent& swing, GrabbableComponent& grabbable);
    void OnSetSwingUpgradedAttackPower(SwingComponent& swing, std::int32_t value);

    // Set-up (SwingSystem.cpp).
    void ResetSwing(SwingComponent& swing);
    void SetUpSwingModel(SwingComponent& swing);
    void SetUpSwingDestination(SwingComponent& swing);
    void SetUpRopeColliders(SwingComponent& swing);
    void SetUpSwingArea(SwingComponent& swing);
    void InstallCompanionSteps(SwingComponent& swing);

    // Per frame (SwingSystem_Update.cpp).
    void UpdateSwing(SwingComponent& swing, float deltaTime);
    void MoveSwungObject(SwingComponent& swing, float deltaTime);
    void RunReleasingStep(SwingComponent& swing, float deltaTime);
    void PlaceRopeAndViews(SwingComponent& swing, float ratio);

    // Rope and area (SwingSystem_Rope.cpp).
    void OnAreaEnter(SwingComponent& swing, Platform::Collider& other);
    void OnAreaExit(SwingComponent& swing, Platform::Collider& other);
    void OnRopeHit(SwingComponent& swing, Platform::Collider& other);
    void OnCharacterTriggerHit(SwingComponent& swing, Platform::Collider& other);
    void ApplyDamage(SwingComponent& swing, HealthComponent& health, std::int32_t damage);
    void SpawnHitVFX(SwingComponent& swing, Platform::Vec3 point);

    // Switches the trail and both rope colliders on or off.
    static void SetRopeEnabled(SwingComponent& swing, bool enabled);
    // Release: OnReleased, trail off, rope colliders off.
    static void Release(SwingComponent& swing);
    // Moves the rope trigger's capsule out along the rope by ropeColliderCenterOffset world units at the
    // rope's current stretch (nothing for the bare swing or a zero-length rope).
    static void KeepRopeCapsuleOffset(SwingComponent& swing);
};

} // namespace Tavrilo
