// Takes a grabbable that the rope meets onto the rope's end when it is light enough, draws it onto the end
// and holds it there, wears it by one step for every hit the rope lands on an entity with health, and
// throws it when the swing releases (the throw component's aimed throw, else a plain throw outward).
// Serves: OnSpawnedEntity, OnEnterTriggerSwingGrab, OnReleaseFromSwingGrab, OnSetSwingUpgradedGrabWeight
// Raises: OnSetGrabbableAsGrabbed, OnSetGrabbableAsReleased, OnSetGrabbableApplyDamageCount,
//         OnIncreaseGrabbableApplyDamageCountByOne, OnThrowGrabbable, OnSetCannotUseHealthAnimator,
//         OnSetCanUseHealthAnimator, OnUpdateHealthImmunityTime, OnActivatePFXApplier,
//         OnDeactivatePFXApplier, OnSpawnEntityFromPool, OnSpawnedEntity, OnInitializeRopeCoil,
//         OnRemoveRopeCoil; through the callbacks set-up installs: OnModifySwingRuntimeByGrabbable,
//         OnResetSwingRuntime, OnStartSwingThrow, OnShowSwingAreaArrows, OnHideSwingAreaArrows
#pragma once

#include <cstdint>

#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/systems/AGameSystem.h"
#include "game/swing/SwingGrabComponent.h"

namespace Tavrilo {

class SwingGrabSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(SwingGrabSystem)

public:
    void SetupEvents() override;
    // Draws held objects onto the rope's end and counts the grab cool-downs down.
    void OnUpdate(float deltaTime) override;

    // The direction of the plain throw: outward from the owner towards the swung object, rising by the
    // aiming point's height above the owner; zero without a swing or when it has no length.
    static Platform::Vec3 PlainThrowDirection(const SwingGrabComponent& grab);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnReleaseFromSwingGrab(SwingGrabComponent& grab);
    void OnEnterTriggerSwingGrab(SwingGrabComponent& grab, Kelbrin::EntityComponent& other);
    void SetUpgradedGrabWeigth(SwingGrabComponent& grab, std::int32_t value);

    void InstallCompanionSteps(SwingGrabComponent& grab);
    void Grab(SwingGrabComponent& grab, GrabbableComponent& grabbable);
    void SpawnRopeCoil(SwingGrabComponent& grab, GrabbableComponent& grabbable);
    void Throw(SwingGrabComponent& grab, GrabbableComponent& held);
    // Grab cool-down, OnResetted, coil removed, held object detached and set as released.
    void ResetGrab(SwingGrabComponent& grab);
};

} // namespace Tavrilo
