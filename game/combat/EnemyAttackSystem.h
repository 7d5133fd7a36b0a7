// Enemies' attacks: the attack trigger keeps the healths of allowed kinds inside it (and the player's), an
// attack starts when the target is close and the player is inside, walking stops for its cooldownDuration,
// and the clip's "attack" event hits everything listed.
// Serves: OnSpawnedEntity, OnStartEnemyAttack, OnAllowEnemyAttack, OnDisallowEnemyAttack,
//         OnEnemyAttackApplyDamage
// Raises: OnPlayEnemyAnimationAttack, OnDisallowEnemyMove, OnAllowEnemyMove, OnCheckImmunityThenApplyDamage
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/EnemyAttackComponent.h"

namespace Tavrilo {

class EnemyAttackSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(EnemyAttackSystem)

public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnStartEnemyAttack(EnemyAttackComponent& attack);
    void OnAllowEnemyAttack(EnemyAttackComponent& attack);
    void OnDisallowEnemyAttack(EnemyAttackComponent& attack);
    void OnEnemyAttackApplyDamage(EnemyAttackComponent& attack);

    void WatchTrigger(EnemyAttackComponent& attack);
};

} // namespace Tavrilo
