// Drives the player's animation controller from bus events: the walk blend, the close-attack loop, the
// swing ratio, and the release and jump-swing states.
// Serves: OnSpawnedEntity, OnPlayerAnimationWalk, OnPlayerAnimationCloseAttack,
//         OnStopPlayerAnimationCloseAttack, OnPlayerAnimationSwing, OnPlayerAnimationRelease,
//         OnPlayerAnimationJumpSwing
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

class PlayerAnimationComponent;

class PlayerAnimationSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(PlayerAnimationSystem)

public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnPlayerAnimationWalk(PlayerAnimationComponent& component, float walkRatio);
    void OnPlayerAnimationCloseAttack(PlayerAnimationComponent& component);
    void OnStopPlayerAnimationCloseAttack(PlayerAnimationComponent& component);
    void OnPlayerAnimationSwing(PlayerAnimationComponent& component, float swingRatio);
    void OnPlayerAnimationRelease(PlayerAnimationComponent& component);
    void OnPlayerAnimationJumpSwing(PlayerAnimationComponent& component);
};

} // namespace Tavrilo
