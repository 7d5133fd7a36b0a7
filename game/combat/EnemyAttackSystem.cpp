// Per frame, for each enemy with a running attack: its cool-down runs down, and when it is out the attack
// ends and walking resumes.
#include "game/combat/EnemyAttackSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/EnemyAnimationComponent.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/player/PlayerComponent.h"
#include "game/swing/TargetTypeUtility.h"

namespace Tavrilo {

namespace {

// The health behind the collider when its entity is of a kind the attack may hurt, else null.
HealthComponent* AttackableHealth(const EnemyAttackComponent& attack, const Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    // The order matters: the first test fills ec, which the second dereferences. A collider
    // without an entity, a kind that is not allowed and an entity without health all end as null,
    // so callers need one check.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec) ||
        !TargetTypeUtility::ValidateTargetType(attack.attackableType, *ec->owner)) {
        return nullptr;
    }
    return ec->owner->GetComponent<HealthComponent>();
}

} // namespace

void EnemyAttackSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&EnemyAttackSystem::OnSpawnedEntity>(this);
    gameEvent->OnStartEnemyAttack.Attach<&EnemyAttackSystem::OnStartEnemyAttack>(this);
    gameEvent->OnAllowEnemyAttack.Attach<&EnemyAttackSystem::OnAllowEnemyAttack>(this);
    gameEvent->OnDisallowEnemyAttack.Attach<&EnemyAttackSystem::OnDisallowEnemyAttack>(this);
    gameEvent->OnEnemyAttackApplyDamage.Attach<&EnemyAttackSystem::OnEnemyAttackApplyDamage>(this);
}

// With a cooldownDuration of 3 and frames of 0.5 seconds, the sixth update brings the cool-down to
// 0 and ends the attack in that same frame, because the second test is not an else. A duration of
// 0 ends the attack on the first update after its start.
void EnemyAttackSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<EnemyAttackComponentGroup>([deltaTime](EnemyAttackComponentGroup& group) {
        EnemyAttackComponent& attack = *group.data1;
        if (!attack.isStartAttacking) {
            return;
        }
        if (attack.cooldown > 0.0f) {
            attack.cooldown -= deltaTime;
        }
        if (attack.cooldown <= 0.0f) {
            // Cleared before the callbacks run, so that they already see the attack as over.
            attack.isStartAttacking = false;
            attack.OnAttackStopped.Invoke();
        }
    });
}

void EnemyAttackSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    EnemyAttackComponent* attack = Kelbrin::ResetSpawned<EnemyAttackComponent>(entity);
    if (attack == nullptr) {
        return;
    }
    // Wiring has to follow the reset: ResetRuntimeData clears both callback lists, and a later
    // reset would drop what is added here.
    WatchTrigger(*attack);
    Kelbrin::GameEvent* bus = gameEvent;
    if (const Platform::Handle<EnemyAnimationComponent> animation(
            entity.GetComponent<EnemyAnimationComponent>());
        animation) {
        attack->OnAttackStarted.Add(this, [bus, animation] {
            if (EnemyAnimationComponent* a = animation.Get()) {
                bus->OnPlayEnemyAnimationAttack.Raise(*a);
            }
        });
    }
    if (const Platform::Handle<EnemyMoveComponent> move(entity.GetComponent<EnemyMoveComponent>()); move) {
        attack->OnAttackStarted.Add(this, [bus, move] {
            if (EnemyMoveComponent* m = move.Get()) {
                bus->OnDisallowEnemyMove.Raise(*m);
            }
        });
        // Walking resumes when the cool-down runs out, not when the clip lands its hit, so the
        // enemy stands still for the whole cooldownDuration.
        attack->OnAttackStopped.Add(this, [bus, move] {
            if (EnemyMoveComponent* m = move.Get()) {
                bus->OnAllowEnemyMove.Raise(*m);
            }
        });
    }
}

void EnemyAttackSystem::WatchTrigger(EnemyAttackComponent& attack) {
    ColliderTriggerProxy* trigger = attack.collider.Get();
    if (trigger == nullptr) {
        return;
    }
    // Drops callbacks left on the trigger from an earlier life of a pooled enemy; with two sets in
    // place each entering health would be listed twice.
    trigger->ClearEvents();
    const Platform::Handle<EnemyAttackComponent> handle(&attack);
    trigger->OnTriggerEnterEvent.Add(this, [handle](Platform::Collider& other) {
        EnemyAttackComponent* a = handle.Get();
        HealthComponent* health = a != nullptr ? AttackableHealth(*a, other) : nullptr;
        if (health == nullptr) {
            return;
        }
        a->attackableHealths.emplace_back(health);
        // The player is also remembered apart from the list, because only the player's presence
        // lets an attack start; other kinds are merely hit along with it.
        if (health->owner->HasComponent<PlayerComponent>()) {
            a->playerHealth = health;
        }
    });
    trigger->OnTriggerExitEvent.Add(this, [handle](Platform::Collider& other) {
        EnemyAttackComponent* a = handle.Get();
        HealthComponent* health = a != nullptr ? AttackableHealth(*a, other) : nullptr;
        if (health == nullptr) {
            return;
        }
        auto& listed = a->attackableHealths;
        // Takes out a single entry, the counterpart of the one added on entry: a health listed
        // twice for two colliders stays listed once after the first leaves.
        const auto found = std::find(listed.begin(), listed.end(), Platform::Handle<HealthComponent>(health));
        if (found != listed.end()) {
            listed.erase(found);
        }
        if (a->playerHealth.Get() == health) {
            a->playerHealth = nullptr;
        }
    });
}

// The move system asks for this every frame while the target is near, so most calls are expected
// to be refused. With a 3-second cool-down, requests are dropped until OnUpdate has ended the
// running attack; the next one succeeds if the player is still inside the trigger.
void EnemyAttackSystem::OnStartEnemyAttack(EnemyAttackComponent& attack) {
    if (!attack.canAttack || !attack.playerHealth || attack.cooldown > 0.0f || attack.isStartAttacking) {
        return;
    }
    // The flag and the cool-down are set before the callbacks, so a request raised from within one
    // of them is refused instead of starting a second attack.
    attack.isStartAttacking = true;
    attack.cooldown = attack.cooldownDuration;
    attack.OnAttackStarted.Invoke();
}

void EnemyAttackSystem::OnAllowEnemyAttack(EnemyAttackComponent& attack) {
    attack.canAttack = true;
    if (ColliderTriggerProxy* trigger = attack.collider.Get();
        trigger != nullptr && trigger->Collider() != nullptr) {
        trigger->Collider()->SetEnabled(true);
    }
}

// A running attack is not cut short: its flag and cool-down stay, so OnUpdate still ends it and
// lets the enemy walk again. An attack event from the clip in the meantime finds the emptied list
// and hurts nobody.
void EnemyAttackSystem::OnDisallowEnemyAttack(EnemyAttackComponent& attack) {
    attack.canAttack = false;
    // A collider switched off leaves the physics world without exit callbacks, so what the trigger held is
    // forgotten here; whoever is still inside enters again when it is switched back on.
    attack.attackableHealths.clear();
    attack.playerHealth = nullptr;
    if (ColliderTriggerProxy* trigger = attack.collider.Get();
        trigger != nullptr && trigger->Collider() != nullptr) {
        trigger->Collider()->SetEnabled(false);
    }
}

void EnemyAttackSystem::OnEnemyAttackApplyDamage(EnemyAttackComponent& attack) {
    // A copy: a hit that kills can change the list while it is walked.
    const std::vector<Platform::Handle<HealthComponent>> healths = attack.attackableHealths;
    // Each handle is resolved just before its hit, so a health that an earlier hit has removed is
    // skipped. An empty list raises nothing, which is how an attack misses when everyone has left
    // the trigger before the clip's event.
    for (const Platform::Handle<HealthComponent>& listed : healths) {
        if (HealthComponent* health = listed.Get()) {
            gameEvent->OnCheckImmunityThenApplyDamage.Raise(*health, attack.attackPower);
        }
    }
}

} // namespace Tavrilo
