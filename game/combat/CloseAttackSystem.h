// The player's close attack: keeps the healths of resource objects, enemies and spawners inside the
// close-attack trigger, plays the close-attack animation while there is any, and on each "attack" event of
// that animation hits every one within MAX_ATTACK_RADIUS with the current power and the swing's knockback.
// Serves: OnSpawnedEntity, OnSetCloseAttackUpgradedAttackPower, OnResetupCloseAttack
// Raises: OnCheckImmunityThenApplyDamage, OnApplyForceToHealth, onVibrate, OnSpawnEntityFromPool,
//         OnSpawnedEntity, OnPlayerAnimationCloseAttack, OnStopPlayerAnimationCloseAttack
#pragma once

#include <string_view>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/CloseAttackComponent.h"

namespace Tavrilo {

class CloseAttackSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(CloseAttackSystem)

public:
    void SetupEvents() override;

    // The entity is a health that the close attack strikes: a resource object, an enemy or a spawner.
    static bool IsValidTarget(const Kelbrin::Entity& entity);
    // Drops listed healths that are gone, dead or farther than MAX_ATTACK_RADIUS from the player (measured to
    // the nearest point of their colliders).
    static void CleanUp(CloseAttackComponent& closeAttack);
    // What a named event of the player's animation does.
    void OnAnimationEvent(CloseAttackComponent& closeAttack, std::string_view eventName);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSetCloseAttackUpgradedAttackPower(CloseAttackComponent& closeAttack, std::int32_t attackPower);
    void OnResetupCloseAttack(CloseAttackComponent& closeAttack);

    void Setup(CloseAttackComponent& closeAttack);
    void OnTriggerEnter(CloseAttackComponent& closeAttack, Platform::Collider& other);
    void OnTriggerExit(CloseAttackComponent& closeAttack, Platform::Collider& other);
    void Strike(CloseAttackComponent& closeAttack);
    void SpawnHitVFX(const CloseAttackComponent& closeAttack, const HealthComponent& health);
};

} // namespace Tavrilo
