// Walks enemies over the navigation mesh to their targets: destination updates every updatePathInterval,
// the walk speed handed to the animation, an attack asked for every frame while the target is within
// attackDistance, and walking stopped and resumed (at once or after a delay) on request.
// Serves: OnSpawnedEntity, OnSetEnemyMoveTarget, OnAllowEnemyMoveAfterDelay, OnAllowEnemyMove,
//         OnDisallowEnemyMove, OnEnemyMovePlayWalkVFX_R, OnEnemyMovePlayWalkVFX_L
// Raises: OnPlayEnemyAnimationWalk, OnStartEnemyAttack
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/EnemyMoveComponent.h"

namespace Tavrilo {

class EnemyMoveSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(EnemyMoveSystem)

public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // Active, enabled and placed on the navigation mesh.
    static bool IsAgentValid(const EnemyMoveComponent& move);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSetEnemyMoveTarget(EnemyMoveComponent& move, Platform::SceneObject& target);
    void OnAllowEnemyMoveAfterDelay(EnemyMoveComponent& move, float delayTime);
    void OnAllowEnemyMove(EnemyMoveComponent& move);
    void OnDisallowEnemyMove(EnemyMoveComponent& move);
    void OnEnemyMovePlayWalkVFX_R(EnemyMoveComponent& move);
    void OnEnemyMovePlayWalkVFX_L(EnemyMoveComponent& move);

    void Walk(EnemyMoveComponent& move, float deltaTime);
};

} // namespace Tavrilo
