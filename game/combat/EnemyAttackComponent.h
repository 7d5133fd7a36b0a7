// EnemyAttackComponent: an enemy's attack, which starts when the target is close and hurts what is inside the
// attack trigger. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/combat/HealthComponent.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/swing/TargetType.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/CallbackList.h"

namespace Tavrilo {

class EnemyAttackComponent final : public Kelbrin::ComponentOf<EnemyAttackComponent> {
    KELBRIN_COMPONENT(EnemyAttackComponent)

public:
    // Properties
    // Kinds of entity the attack may hurt.
    TargetType attackableType = TargetType::Player | TargetType::Other;
    // Damage per hit.
    std::int32_t attackPower = 10;
    // Seconds of one attack, and before the next one may start.
    float cooldownDuration = 3.0f;
    // The attack trigger.
    Platform::Handle<ColliderTriggerProxy> collider;

    // Runtime
    // Attacks may start; the trigger is on.
    bool canAttack = true;
    // The player's health while the player is inside the trigger.
    Platform::Handle<HealthComponent> playerHealth;
    // Healths inside the trigger, in order of entry (one entry per collider that entered).
    std::vector<Platform::Handle<HealthComponent>> attackableHealths;
    // An attack is running.
    bool isStartAttacking = false;
    // Seconds left of the running attack.
    float cooldown = 0.0f;
    // Filled by set-up.
    Platform::CallbackList<> OnAttackStarted;
    Platform::CallbackList<> OnAttackStopped;

    template <class V> void Visit(V& v) {
        v("attackableType", attackableType);
        v("attackPower", attackPower);
        v("cooldownDuration", cooldownDuration);
        v("collider", collider);
    }
    // Reports a negative attack power or cool-down.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(attackPower, 10, "attackPower", issues);
        Platform::RequireNotNegative(cooldownDuration, 3.0f, "cooldownDuration", issues);
    }

    // Ready to attack with nothing inside the trigger; the trigger's enabled state is left as it is.
    void ResetRuntimeData() {
        playerHealth = nullptr;
        canAttack = true;
        attackableHealths.clear();
        isStartAttacking = false;
        cooldown = 0.0f;
        OnAttackStarted.Clear();
        OnAttackStopped.Clear();
    }
};

class EnemyAttackComponentGroup final
    : public Kelbrin::ComponentGroup<EnemyAttackComponentGroup, EnemyAttackComponent> {
    KELBRIN_GROUP(EnemyAttackComponentGroup)
};

} // namespace Tavrilo
