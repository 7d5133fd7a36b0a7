/*
 * Keeps, for each explosion, a list of the healths and effect targets now in its trigger, and
 * applies the blast to those lists when the explode event comes. A spawn subscribes the enter and
 * exit callbacks and sets the collider to its initial state; enable and disable events switch it
 * later. Enter and exit then edit the two lists that OnExplode reads, so the blast does no overlap
 * query of its own and reaches only what the trigger has reported. Damage, push and effects are
 * all left to other handlers through events.
 */
#include "game/combat/ExplosionSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/swing/SwingMath.h"
#include "game/swing/TargetTypeUtility.h"

namespace Tavrilo {

namespace {

// Does nothing when the explosion has no proxy or the proxy has no collider, so callers need not
// check.
void SetColliderEnabled(const ExplosionComponent& explosion, bool enabled) {
    if (const ColliderTriggerProxy* proxy = explosion.colliderProxy.Get();
        proxy != nullptr && proxy->Collider() != nullptr) {
        proxy->Collider()->SetEnabled(enabled);
    }
}

// Removes the first entry that refers to target, if any.
template <class T> void RemoveOnce(std::vector<Platform::Handle<T>>& list, const T* target) {
    // A handle whose object is gone also yields null, so searching for null would erase some
    // unrelated stale entry.
    if (target == nullptr) {
        return;
    }
    // Stops at the first match. If two colliders of one entity entered, its health is listed
    // twice, and one exit leaves one entry for the collider still inside.
    const auto it =
        std::find_if(list.begin(), list.end(), [target](const auto& h) { return h.Get() == target; });
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace

void ExplosionSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ExplosionSystem::OnSpawnedEntity>(this);
    gameEvent->OnEnableExplosionCollider.Attach<&ExplosionSystem::OnEnableExplosionCollider>(this);
    gameEvent->OnDisableExplosionCollider.Attach<&ExplosionSystem::OnDisableExplosionCollider>(this);
    gameEvent->OnExplode.Attach<&ExplosionSystem::OnExplode>(this);
}

void ExplosionSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    ExplosionComponent* explosion = Kelbrin::ResetSpawned<ExplosionComponent>(entity);
    if (explosion == nullptr) {
        return;
    }
    if (ColliderTriggerProxy* proxy = explosion->colliderProxy.Get()) {
        // Clearing comes first so that an entity announced again does not keep its earlier
        // subscriptions; with two of them, one enter would add the same health twice.
        proxy->ClearEvents();
        // The callbacks hold a handle, not a reference, because the trigger may report after the
        // component is gone; they then do nothing.
        const Platform::Handle<ExplosionComponent> handle(explosion);
        proxy->OnTriggerEnterEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (ExplosionComponent* e = handle.Get()) {
                OnTriggerEnter(*e, other);
            }
        });
        proxy->OnTriggerExitEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (ExplosionComponent* e = handle.Get()) {
                OnTriggerExit(*e, other);
            }
        });
    }
    // Switched after the callbacks are in place, so an enter reported as the collider comes on is
    // not missed.
    SetColliderEnabled(*explosion, explosion->isInitiallyColliderEnabled);
}

void ExplosionSystem::OnEnableExplosionCollider(ExplosionComponent& explosion) {
    SetColliderEnabled(explosion, true);
}

void ExplosionSystem::OnDisableExplosionCollider(ExplosionComponent& explosion) {
    // An exit reported after this reset is harmless, since RemoveOnce ignores a target that is not
    // listed.
    explosion.ResetRuntimeData();
    SetColliderEnabled(explosion, false);
}

void ExplosionSystem::OnTriggerEnter(ExplosionComponent& explosion, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    // The order matters: ec is read only once the lookup has succeeded.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec) ||
        !TargetTypeUtility::ValidateTargetType(explosion.targetType, *ec->owner)) {
        return;
    }
    if (HealthComponent* health = ec->owner->GetComponent<HealthComponent>()) {
        explosion.currentHealthsInCollider.emplace_back(health);
    }
    if (PFXTargetComponent* target = ec->owner->GetComponent<PFXTargetComponent>()) {
        explosion.currentPFXTargetInCollider.emplace_back(target);
    }
}

// No target type check is needed here: a target refused on entry was never listed, so removing it
// changes nothing.
void ExplosionSystem::OnTriggerExit(ExplosionComponent& explosion, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec)) {
        return;
    }
    RemoveOnce(explosion.currentHealthsInCollider, ec->owner->GetComponent<HealthComponent>());
    RemoveOnce(explosion.currentPFXTargetInCollider, ec->owner->GetComponent<PFXTargetComponent>());
}

void ExplosionSystem::OnExplode(ExplosionComponent& explosion) {
    if (explosion.owner == nullptr) {
        return;
    }
    // Read once before any event is raised, so every push and the final effect share the same
    // centre even if a handler moves the explosion.
    const Platform::Vec3 centre = explosion.owner->gameObject->Position();
    // Copies: a handler may change the lists (a health that dies and leaves the trigger).
    const std::vector<Platform::Handle<HealthComponent>> healths = explosion.currentHealthsInCollider;
    for (const Platform::Handle<HealthComponent>& handle : healths) {
        HealthComponent* health = handle.Get();
        if (health == nullptr || health->owner == nullptr) {
            continue;
        }
        // Worked out before the damage, because the position may no longer be available once the
        // health has been removed.
        const Platform::Vec3 knockback =
            KnockbackVector(health->owner->gameObject->Position(), centre, explosion.knockbackForce);
        gameEvent->OnPassImmunityThenApplyDamage.Raise(*health, explosion.attackPower);
        // The damage may have removed it.
        if (HealthComponent* still = handle.Get()) {
            gameEvent->OnApplyForceToHealth.Raise(*still, knockback);
        }
    }
    if (Kelbrin::EntityComponent* pfx = explosion.pfxPrefab.Get()) {
        const std::vector<Platform::Handle<PFXTargetComponent>> targets =
            explosion.currentPFXTargetInCollider;
        // Each handle is resolved just before use, so a target removed by the damage above or by
        // an earlier effect is skipped.
        for (const Platform::Handle<PFXTargetComponent>& handle : targets) {
            if (PFXTargetComponent* target = handle.Get()) {
                PFXTargetSpawnParamaters parameters{pfx, explosion.spawnCountMax};
                gameEvent->OnSpawnPFXOnTarget.Raise(*target, parameters);
            }
        }
    }
    if (Kelbrin::EntityComponent* vfx = explosion.explosionVFXPrefab.Get()) {
        if (Kelbrin::Entity* effect = gameEvent->OnSpawnEntityFromPool.Raise(vfx)) {
            // Placed before it is announced, so spawn handlers already see the effect at the blast
            // centre.
            effect->gameObject->SetPosition(centre);
            gameEvent->OnSpawnedEntity.Raise(*effect);
        }
    }
}

} // namespace Tavrilo
