// Drives enemies' animation controllers from the bus and turns their clips' named events into the attack's
// hit, the walk dust and camera shakes.
// Serves: OnSpawnedEntity, OnPlayEnemyAnimationWalk, OnPlayEnemyAnimationAttack
// Raises: OnEnemyAttackApplyDamage, OnEnemyMovePlayWalkVFX_R, OnEnemyMovePlayWalkVFX_L,
//         OnPlayCameraVFXShakeSmall, OnPlayCameraVFXShakeGiantStep
#pragma once

#include <string_view>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/EnemyAnimationComponent.h"

namespace Tavrilo {

class EnemyAnimationSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(EnemyAnimationSystem)

public:
    void SetupEvents() override;

    // What a named event of an enemy's clip does.
    void OnAnimationEvent(EnemyAnimationComponent& animation, std::string_view eventName);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnPlayEnemyAnimationWalk(EnemyAnimationComponent& animation, float walkSpeed);
    void OnPlayEnemyAnimationAttack(EnemyAnimationComponent& animation);
};

} // namespace Tavrilo
