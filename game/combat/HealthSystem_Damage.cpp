// Damage, death, knockback, healing, upgrades and resurrection.
// Order of a killing hit: the hit's own steps (a resource object's drops for the damage asked for), then
// the split animation, the death effect, the bar's K.O., the sibling steps, the authored callbacks, the
// analytics event, and last the storage and removal (or the swap to the after-death model).
#include <algorithm>

#include "framework/event/GameEvent.h"
#include "game/combat/HealthSystem.h"
#include "platform/physics/PhysicsTypes.h"

namespace Tavrilo {

// Runs place on the pooled entity before OnSpawnedEntity goes out, so handlers of that event
// already see the effect at its final pose. A null prefab or an empty answer from the pool ends in
// nullptr with place never called, which is why callers pass optional prefabs without testing
// them.
template <class Place>
Kelbrin::Entity* HealthSystem::SpawnEffect(Kelbrin::EntityComponent* prefab, Place&& place) {
    if (prefab == nullptr) {
        return nullptr;
    }
    Kelbrin::Entity* effect = gameEvent->OnSpawnEntityFromPool.Raise(prefab);
    if (effect == nullptr) {
        return nullptr;
    }
    place(*effect->gameObject);
    gameEvent->OnSpawnedEntity.Raise(*effect);
    return effect;
}

// A hit during temporary immunity is dropped whole: no health lost, no OnDamaged, no damage time
// recorded.
void HealthSystem::OnCheckImmunityThenApplyDamage(HealthComponent& health, std::int32_t damage) {
    if (!health.IsTemporarilyImmune(Now())) {
        OnPassImmunityThenApplyDamage(health, damage);
    }
}

// The hit is clamped at zero: with 30 health and 50 damage, max(30 - 50, 0) leaves 0 and Die runs.
// OnDamaged still receives the full 50 asked for, not the 30 actually lost.
void HealthSystem::OnPassImmunityThenApplyDamage(HealthComponent& health, std::int32_t damage) {
    if (health.isDead || !health.canBeDamaged || health.currentHealth <= 0) {
        return;
    }
    health.currentHealth = std::max(health.currentHealth - damage, 0);
    health.lastDamagedTime = Now();
    health.OnDamaged.Invoke(damage);
    // A killing hit returns before the damaged animation and the bar update, since Die gives the
    // bar away itself.
    if (health.currentHealth <= 0) {
        Die(health);
        return;
    }
    PlayDamagedAnimation(health);
    UpdateOrSilentlyHideHealthBar(health);
}

// Passing the current health as damage lands exactly on 0. Temporary immunity is bypassed, but an
// entity with canBeDamaged off still survives.
void HealthSystem::OnApplyDamageUntilDie(HealthComponent& health) {
    OnPassImmunityThenApplyDamage(health, health.currentHealth);
}

void HealthSystem::Die(HealthComponent& health) {
    if (health.isDead) {
        return;
    }
    // Set before any event or callback, so a listener that damages or kills the same entity again
    // falls out at the isDead tests instead of running a second death.
    health.isDead = true;
    Platform::SceneObject& owner = *health.owner->gameObject;
    SpawnEffect(health.splitAnimationPrefab.Get(), [&owner](Platform::SceneObject& split) {
        split.SetPositionAndRotation(owner.Position(), owner.Rotation());
    });
    // The authored point is optional; without it the death effect appears at the owner's position.
    const Platform::SceneObject* effectPoint = health.dieVFXPosition.Get();
    SpawnEffect(health.dieVFXPrefab.Get(), [&owner, effectPoint](Platform::SceneObject& effect) {
        effect.SetPosition((effectPoint != nullptr ? *effectPoint : owner).Position());
    });
    // The handle is emptied before the event is raised, so handlers of OnRemoveHealthBar no longer
    // reach the bar through this health.
    if (HealthBarComponent* bar = health.healthBar.Get()) {
        health.healthBar = nullptr;
        gameEvent->OnRemoveHealthBar.Raise(*bar);
    }
    health.OnDied.Invoke();
    health.boundEvent_OnDied.Invoke();
    if (health.useCustomEvent) {
        gameEvent->OnAnalytics_Event_HealthDied.Raise(health.id);
    }
    // Health is stored while the entity is still registered, then the removal is announced. The
    // return keeps the model swap for entities that stay in the scene.
    if (health.removeEntityWhenDied) {
        SaveHealth(health);
        gameEvent->OnRemovedEntity.Raise(*health.owner);
        return;
    }
    SwapToAfterDeathModel(health);
}

// Either model may be missing and is then skipped; the colliders go off regardless, until
// OnResurrect enables them again.
void HealthSystem::SwapToAfterDeathModel(HealthComponent& health) {
    if (Platform::SceneObject* living = health.model.Get()) {
        living->SetActive(false);
    }
    if (Platform::SceneObject* afterDeath = health.modelAfterDied.Get()) {
        afterDeath->SetActive(true);
    }
    health.SetCollidersEnabled(false);
}

void HealthSystem::OnApplyForceToHealth(HealthComponent& health, Platform::Vec3 force) {
    Platform::PhysicsBody* body = health.rigidbody.Get();
    if (body != nullptr && health.canBeKnockbacked) {
        body->AddForce(force, Platform::ForceMode::Impulse);
    }
}

void HealthSystem::OnIncreaseHealth(HealthComponent& health, std::int32_t increment) {
    // Healing never revives: a dead entity has to go through OnResurrect. At full health the call
    // ends here, so no heal effect is shown.
    if (health.isDead || health.currentHealth >= health.CurrentMaxHealth()) {
        return;
    }
    // Caps at the current maximum: 90 of 100 plus 25 gives 100.
    health.currentHealth = std::min(health.currentHealth + increment, health.CurrentMaxHealth());
    UpdateOrSilentlyHideHealthBar(health);
    Platform::SceneObject& owner = *health.owner->gameObject;
    SpawnEffect(health.healVFXPrefab.Get(), [&owner](Platform::SceneObject& effect) {
        // Parented to the owner so the effect follows it, then given a neutral local pose so it
        // sits at the owner's origin at normal scale.
        effect.SetParent(&owner, false);
        effect.SetLocalPose(Platform::Vec3::Zero(), Platform::Quat::Identity(), Platform::Vec3::One());
    });
}

void HealthSystem::OnSetUpgradedHealth(HealthComponent& health, std::int32_t upgradedHealth) {
    // Stored before CurrentMaxHealth is asked, so the refill below already takes the upgrade into
    // account.
    health.upgradedMaxHealth = upgradedHealth;
    health.currentHealth = health.CurrentMaxHealth();
    UpdateOrSilentlyHideHealthBar(health);
}

void HealthSystem::OnResurrect(HealthComponent& health) {
    if (!health.isDead) {
        return;
    }
    // The flag, model, health and colliders are restored before the effect, animation and
    // OnResurrected, so listeners find an entity that is alive and at full health.
    health.isDead = false;
    if (Platform::SceneObject* living = health.model.Get()) {
        living->SetActive(true);
    }
    health.currentHealth = health.CurrentMaxHealth();
    health.SetCollidersEnabled(true);
    const Platform::SceneObject* effectPoint = health.ressurectedVFXPos.Get();
    Platform::SceneObject& owner = *health.owner->gameObject;
    SpawnEffect(health.ressurectedVFXPrefab.Get(), [&owner, effectPoint](Platform::SceneObject& effect) {
        effect.SetPosition((effectPoint != nullptr ? *effectPoint : owner).Position());
    });
    PlayResurrectedAnimation(health);
    health.OnResurrected.Invoke();
}

} // namespace Tavrilo
