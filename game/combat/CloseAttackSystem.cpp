// A strike: clean up the list, then for each listed health in order raise the damage with the current
// power, the knockback and a light vibration, and show a hit effect at the point of its first collider's
// bounds nearest the weapon's striking point; clean up again and stop the animation if nothing is left.
#include "game/combat/CloseAttackSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/haptics/HapticsType.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/EnemyComponent.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/common/PoolSpawning.h"
#include "game/economy/ResObjComponent.h"
#include "game/player/PlayerAnimationComponent.h"
#include "game/swing/SwingMath.h"

namespace Tavrilo {

namespace {

// Compares handles to the health itself, so a target with several colliders counts as one entry.
bool IsListed(const CloseAttackComponent& closeAttack, HealthComponent& health) {
    const auto& listed = closeAttack.entitiesInCollider;
    return std::find(listed.begin(), listed.end(), Platform::Handle<HealthComponent>(&health)) !=
           listed.end();
}

// Whether the nearest point of the health's colliders (or its own position) lies beyond the radius.
bool IsTooFar(const HealthComponent& health, Platform::Vec3 player) {
    // The health's own position is the starting candidate, so one without live colliders is still
    // measured. A collider point replaces it when strictly nearer: with the position 5 away and a
    // collider point 2.5 away, 2.5 is compared with the radius and the target stays.
    Platform::Vec3 best = health.owner->gameObject->Position();
    for (const Platform::Handle<Platform::Collider>& listed : health.colliders) {
        if (const Platform::Collider* collider = listed.Get()) {
            const Platform::Vec3 point = collider->ClosestPoint(player);
            if (Platform::Vec3::Distance(point, player) < Platform::Vec3::Distance(best, player)) {
                best = point;
            }
        }
    }
    // A distance of exactly 3 is still in reach.
    return Platform::Vec3::Distance(best, player) > CloseAttackComponent::MAX_ATTACK_RADIUS;
}

} // namespace

void CloseAttackSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&CloseAttackSystem::OnSpawnedEntity>(this);
    gameEvent->OnSetCloseAttackUpgradedAttackPower
        .Attach<&CloseAttackSystem::OnSetCloseAttackUpgradedAttackPower>(this);
    gameEvent->OnResetupCloseAttack.Attach<&CloseAttackSystem::OnResetupCloseAttack>(this);
}

// A health is required in every case, and OnTriggerEnter relies on that when it dereferences the
// health component without a null check.
bool CloseAttackSystem::IsValidTarget(const Kelbrin::Entity& entity) {
    return entity.HasComponent<HealthComponent>() &&
           (entity.HasComponent<ResObjComponent>() || entity.HasComponent<EnemyComponent>() ||
            entity.HasComponent<EnemySpawnerComponent>());
}

void CloseAttackSystem::CleanUp(CloseAttackComponent& closeAttack) {
    const Platform::Vec3 player = closeAttack.owner->gameObject->Position();
    auto& listed = closeAttack.entitiesInCollider;
    // Walks backwards so that an erase shifts just the entries already visited: removing index 1
    // of three moves the old index 2 to 1, and the loop goes on with 0. Testing before the
    // decrement also ends the unsigned index correctly on an empty list.
    for (std::size_t i = listed.size(); i-- > 0;) {
        const HealthComponent* health = listed[i].Get();
        // The null and owner tests have to come before IsTooFar, which reads the position through
        // the owner.
        if (health == nullptr || health->owner == nullptr || health->isDead || IsTooFar(*health, player)) {
            listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void CloseAttackSystem::OnAnimationEvent(CloseAttackComponent& closeAttack, std::string_view eventName) {
    if (eventName == CloseAttackComponent::ANIMATION_EVENT_ATTACK) {
        Strike(closeAttack);
    }
}

void CloseAttackSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    // Set-up has to follow the reset, because ResetRuntimeData empties the callback lists that
    // Setup fills.
    if (CloseAttackComponent* closeAttack = Kelbrin::ResetSpawned<CloseAttackComponent>(entity)) {
        Setup(*closeAttack);
    }
}

void CloseAttackSystem::OnSetCloseAttackUpgradedAttackPower(CloseAttackComponent& closeAttack,
                                                            std::int32_t attackPower) {
    // The bonus is just stored; CurrentAttackPower adds it at each strike, so a base of 10 and a
    // bonus of 5 hit for 15 from the next strike on.
    closeAttack.upgradedAttackPower = attackPower;
}

void CloseAttackSystem::OnResetupCloseAttack(CloseAttackComponent& closeAttack) {
    Setup(closeAttack);
}

// Can run repeatedly on one component: earlier subscriptions are removed before new ones are
// added, while entitiesInCollider is left alone, so targets already inside the trigger stay
// listed. The callbacks hold a handle and resolve it on each call, which lets them skip a
// component that no longer exists.
void CloseAttackSystem::Setup(CloseAttackComponent& closeAttack) {
    const Platform::Handle<CloseAttackComponent> handle(&closeAttack);
    if (ColliderTriggerProxy* trigger = closeAttack.colliderProxy.Get()) {
        trigger->ClearEvents();
        trigger->OnTriggerEnterEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (CloseAttackComponent* c = handle.Get()) {
                OnTriggerEnter(*c, other);
            }
        });
        trigger->OnTriggerExitEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (CloseAttackComponent* c = handle.Get()) {
                OnTriggerExit(*c, other);
            }
        });
    }
    if (AnimationEventBroadcaster* broadcaster = closeAttack.animationEvent.Get()) {
        // Set-up runs again on a skin swap: the old subscription goes first.
        broadcaster->OnEvent.Remove(this);
        broadcaster->OnEvent.Add(this, [this, handle](std::string_view eventName) {
            if (CloseAttackComponent* c = handle.Get()) {
                OnAnimationEvent(*c, eventName);
            }
        });
    }
    // Cleared even when no animation component is found, so callbacks to a former one do not
    // linger.
    closeAttack.OnEntitiesInColliderAboveZero.Clear();
    closeAttack.OnEntitiesInColliderIsZero.Clear();
    // Without a PlayerAnimationComponent both lists stay empty and their Invoke calls start or
    // stop no animation; strikes still follow from the animation event.
    if (const Platform::Handle<PlayerAnimationComponent> animation(
            closeAttack.owner->GetComponent<PlayerAnimationComponent>());
        animation) {
        Kelbrin::GameEvent* bus = gameEvent;
        closeAttack.OnEntitiesInColliderAboveZero.Add(this, [bus, animation] {
            if (PlayerAnimationComponent* a = animation.Get()) {
                bus->OnPlayerAnimationCloseAttack.Raise(*a);
            }
        });
        closeAttack.OnEntitiesInColliderIsZero.Add(this, [bus, animation] {
            if (PlayerAnimationComponent* a = animation.Get()) {
                bus->OnStopPlayerAnimationCloseAttack.Raise(*a);
            }
        });
    }
}

void CloseAttackSystem::OnTriggerEnter(CloseAttackComponent& closeAttack, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    // The lookup has to succeed first, since it supplies the ec that the validity test
    // dereferences.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec) || !IsValidTarget(*ec->owner)) {
        return;
    }
    HealthComponent& health = *ec->owner->GetComponent<HealthComponent>();
    // Further colliders of a listed health change nothing. The callback runs for each newly listed
    // target, not just for the first one.
    if (!IsListed(closeAttack, health)) {
        closeAttack.entitiesInCollider.emplace_back(&health);
        closeAttack.OnEntitiesInColliderAboveZero.Invoke();
    }
}

void CloseAttackSystem::OnTriggerExit(CloseAttackComponent& closeAttack, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec)) {
        return;
    }
    HealthComponent* health = ec->owner->GetComponent<HealthComponent>();
    // A health that was never listed, or that CleanUp has already dropped, ends here, so the find
    // below is certain to hit and erase gets a valid iterator.
    if (health == nullptr || !IsListed(closeAttack, *health)) {
        return;
    }
    auto& listed = closeAttack.entitiesInCollider;
    listed.erase(std::find(listed.begin(), listed.end(), Platform::Handle<HealthComponent>(health)));
    // Dead or distant leftovers go before the emptiness test; otherwise they would keep the attack
    // animation running.
    CleanUp(closeAttack);
    if (listed.empty()) {
        closeAttack.OnEntitiesInColliderIsZero.Invoke();
    }
}

void CloseAttackSystem::Strike(CloseAttackComponent& closeAttack) {
    // Runs before the copy is taken, so the strike starts without targets that died or moved out
    // of reach since the last trigger event.
    CleanUp(closeAttack);
    const Platform::Vec3 player = closeAttack.owner->gameObject->Position();
    // A copy: a hit that kills can change the list while it is walked.
    const std::vector<Platform::Handle<HealthComponent>> targets = closeAttack.entitiesInCollider;
    for (const Platform::Handle<HealthComponent>& listed : targets) {
        HealthComponent* health = listed.Get();
        // Checked again for each target, because an earlier hit in this loop may have removed it.
        if (health == nullptr || health->owner == nullptr) {
            continue;
        }
        // Computed before the damage is raised, so the push uses the positions at the moment of
        // the hit.
        const Platform::Vec3 knockback =
            KnockbackVector(health->owner->gameObject->Position(), player, closeAttack.swingKnockbackForce);
        gameEvent->OnCheckImmunityThenApplyDamage.Raise(*health, closeAttack.CurrentAttackPower());
        gameEvent->OnApplyForceToHealth.Raise(*health, knockback);
        gameEvent->onVibrate.Raise(Kelbrin::HapticsType::Light);
        SpawnHitVFX(closeAttack, *health);
    }
    // Removes what this strike killed. The stop callback then also runs when the list was empty
    // from the start.
    CleanUp(closeAttack);
    if (closeAttack.entitiesInCollider.empty()) {
        closeAttack.OnEntitiesInColliderIsZero.Invoke();
    }
}

void CloseAttackSystem::SpawnHitVFX(const CloseAttackComponent& closeAttack, const HealthComponent& health) {
    const Platform::SceneObject* striking = closeAttack.hitVFXPos.Get();
    const Platform::Collider* first = health.colliders.empty() ? nullptr : health.colliders.front().Get();
    // Damage and knockback have already been raised by now, so a missing striking point or first
    // collider costs just the effect.
    if (striking == nullptr || first == nullptr) {
        return;
    }
    SpawnFromPoolAt(*gameEvent, closeAttack.hitVFXPrefab, first->ClosestPointOnBounds(striking->Position()));
}

} // namespace Tavrilo
