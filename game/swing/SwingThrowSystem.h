// The release motion of the swing (the swung object flies to a point ahead of the owner, is let go at the
// release moment and the swing comes back to rest at the end of the hold), the aimed throw of the held
// object along the owner's facing, and the arrows that show that direction while something is held.
// Serves: OnSpawnedEntity, OnStartSwingThrow, OnStopSwingThrow, OnPlaySwingThrowMotion,
//         OnShowSwingAreaArrows, OnHideSwingAreaArrows
// Raises: OnThrowGrabbable
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/event/GameEventTypes.h"
#include "framework/systems/AGameSystem.h"
#include "game/swing/SwingThrowComponent.h"

namespace Tavrilo {

class GrabbableComponent;
class SwingComponent;

class SwingThrowSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(SwingThrowSystem)

public:
    void SetupEvents() override;

    // The direction of the aimed throw: releaseDistance ahead along the owner's facing, tilted from the
    // swung object's height towards the aiming point's; zero without a swing or when it has no length.
    static Platform::Vec3 AimedThrowDirection(const SwingThrowComponent& swingThrow);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnStartSwingThrow(SwingThrowComponent& swingThrow, GrabbableComponent& grabbable);
    void OnStopSwingThrow(SwingThrowComponent& swingThrow);
    void OnShowSwingAreaArrows(SwingThrowComponent& swingThrow);
    void OnHideSwingAreaArrows(SwingThrowComponent& swingThrow);
    void OnPlaySwingThrowMotion(SwingThrowComponent& swingThrow, SwingComponent& swing, float deltaTime,
                                const Kelbrin::Callback& onReleaseGrabbedObject,
                                const Kelbrin::Callback& onFinishedHolding);

    static void SetArrowsActive(SwingThrowComponent& swingThrow, bool active);
};

} // namespace Tavrilo
