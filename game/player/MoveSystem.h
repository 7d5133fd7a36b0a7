// Walks entities by physics, every physics step: ramps the speed up while the pad is held and down after
// release, pushes the body toward the last pad direction, caps its speed or brakes once on release, holds
// it in a thin height band, turns it toward the walking direction and hands the ramp to the animation.
// Serves: OnSpawnedEntity, OnStartMoving, OnMove, OnStopMoving, OnActivateMoveComponent,
//         OnDeactivateMoveComponent
// Raises: OnTutorial_SetHasSwipedToMove, OnPlayerAnimationWalk
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "platform/math/Vec2.h"

namespace Tavrilo {

class MoveComponent;

class MoveSystem final : public Kelbrin::AGameSystem, public Kelbrin::IFixedUpdateSystem {
    KELBRIN_SYSTEM(MoveSystem)

public:
    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnStartMoving(MoveComponent& component);
    void OnMove(MoveComponent& component, Platform::Vec2 direction);
    void OnStopMoving(MoveComponent& component);
    void OnActivateMoveComponent(MoveComponent& component);
    void OnDeactivateMoveComponent(MoveComponent& component);

    void Step(MoveComponent& component, float dt);
};

} // namespace Tavrilo
