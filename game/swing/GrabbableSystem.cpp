/*
 * Connects the grabbable events to their handlers, readies a grabbable when its entity spawns, and
 * switches it between held and free physics. On spawn the runtime data is reset first and set-up
 * follows, hooking the strike trigger and filling the callback lists. Those lists are the link to
 * sibling components: the throw and wear code invokes them without knowing who listens, and the
 * lambdas installed here turn them into bus events for movement, attack, health and explosion.
 * Whether the two health lists are empty also decides how wear and breaking proceed.
 */
#include "game/swing/GrabbableSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/EnemyAttackComponent.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/ExplosionComponent.h"
#include "game/combat/HealthComponent.h"
#include "platform/Services.h"
#include "platform/time/Time.h"

namespace Tavrilo {

void GrabbableSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&GrabbableSystem::OnSpawnedEntity>(this);
    gameEvent->OnSetGrabbableAsGrabbed.Attach<&GrabbableSystem::OnSetGrabbableAsGrabbed>(this);
    gameEvent->OnSetGrabbableAsReleased.Attach<&GrabbableSystem::OnSetGrabbableAsReleased>(this);
    gameEvent->OnThrowGrabbable.Attach<&GrabbableSystem::StartBeingThrown>(this);
    gameEvent->OnIncreaseGrabbableApplyDamageCountByOne
        .Attach<&GrabbableSystem::OnIncreaseGrabbableApplyDamageCountByOne>(this);
    gameEvent->OnSetGrabbableApplyDamageCount.Attach<&GrabbableSystem::OnSetGrabbableApplyDamageCount>(this);
    gameEvent->OnSpawnGrabbableHitVFX.Attach<&GrabbableSystem::OnSpawnGrabbableHitVFX>(this);
}

void GrabbableSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    const float now = services->time->Now();
    if (GrabbableComponent* grabbable = Kelbrin::ResetSpawned<GrabbableComponent>(
            entity, [now](GrabbableComponent& g) { g.ResetRuntimeData(now); })) {
        SetUp(*grabbable);
    }
}

// Makes the object something carried: a kinematic body no longer answers to forces, and the
// disabled colliders stop it from pushing what it passes.
void GrabbableSystem::OnSetGrabbableAsGrabbed(GrabbableComponent& grabbable) {
    if (Platform::PhysicsBody* body = grabbable.rigidbody.Get()) {
        body->SetKinematic(true);
    }
    for (const Platform::Handle<Platform::Collider>& collider : grabbable.colliders) {
        if (Platform::Collider* solid = collider.Get()) {
            solid->SetEnabled(false);
        }
    }
    if (Platform::AnimationController* animator = grabbable.animator.Get()) {
        animator->SetBool(GrabbableComponent::Parameter_Swung, true);
    }
    // The time is stored and the physics switched before the callbacks run, so an OnGrabbed
    // listener already sees a held object; the model's pose follows after them.
    grabbable.lastGrabbedTime = services->time->Now();
    grabbable.OnGrabbed.Invoke();
    Platform::SceneObject* model = grabbable.model.Get();
    if (grabbable.overridePosWhenGrabbed) {
        grabbable.owner->gameObject->SetLocalRotation(Platform::Quat::Identity());
        if (model != nullptr) {
            model->SetLocalPosition(grabbable.posWhenGrabbed);
        }
    }
    if (grabbable.overrideRotWhenGrabbed && model != nullptr) {
        model->SetLocalRotation(Platform::Quat::Euler(grabbable.rotWhenGrabbed));
    }
}

// Undoes the physics and pose side of a grab. The animator's swung flag is left set here;
// ResetAppearance clears it.
void GrabbableSystem::OnSetGrabbableAsReleased(GrabbableComponent& grabbable) {
    if (Platform::PhysicsBody* body = grabbable.rigidbody.Get()) {
        body->SetKinematic(false);
    }
    for (const Platform::Handle<Platform::Collider>& collider : grabbable.colliders) {
        if (Platform::Collider* solid = collider.Get()) {
            solid->SetEnabled(true);
        }
    }
    // Body and colliders are restored ahead of this check, so an object without a model still gets
    // its physics back.
    Platform::SceneObject* model = grabbable.model.Get();
    if (model == nullptr) {
        return;
    }
    if (grabbable.overridePosWhenGrabbed) {
        model->SetLocalPosition(grabbable.posWhenReleased);
    }
    if (grabbable.overrideRotWhenGrabbed) {
        model->SetLocalRotation(Platform::Quat::Euler(grabbable.rotWhenReleased));
    }
}

void GrabbableSystem::OnIncreaseGrabbableApplyDamageCountByOne(GrabbableComponent& grabbable) {
    Wear(grabbable, 1);
}

// Overwrites the count without redrawing or breaking. A count at or above maxApplyDamageCount
// makes the next Wear go straight to Break.
void GrabbableSystem::OnSetGrabbableApplyDamageCount(GrabbableComponent& grabbable, std::int32_t count) {
    grabbable.currentApplyDamageCount = count;
}

void GrabbableSystem::OnSpawnGrabbableHitVFX(GrabbableComponent& grabbable, Platform::Vec3 position) {
    SpawnHitVFX(grabbable, position);
}

void GrabbableSystem::SetUp(GrabbableComponent& grabbable) {
    if (ColliderTriggerProxy* strike = grabbable.attackCollider.Get()) {
        // Dropping old listeners first keeps a repeated set-up of the same object from turning one
        // contact into two strikes.
        strike->ClearEvents();
        // The listener holds a handle instead of a reference, so a trigger that fires after the
        // grabbable is gone finds null and does nothing.
        const Platform::Handle<GrabbableComponent> handle(&grabbable);
        strike->OnTriggerEnterEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (GrabbableComponent* g = handle.Get()) {
                OnStrikeTriggerEntered(*g, other);
            }
        });
    }
    InstallSiblingSteps(grabbable);
    // Shows the look for the current count before any hit: 0 of 4 steps gives a share of 1 - 0/4 =
    // 1, which matches entries with a threshold of 1 or more.
    ApplyWearAppearance(grabbable, RemainingShare(grabbable));
}

// The lambdas keep raw pointers to components of the same entity, so they must not be invoked once
// those components are destroyed.
void GrabbableSystem::InstallSiblingSteps(GrabbableComponent& grabbable) {
    const Kelbrin::Entity& entity = *grabbable.owner;
    Kelbrin::GameEvent* bus = gameEvent;
    if (EnemyMoveComponent* move = entity.GetComponent<EnemyMoveComponent>()) {
        grabbable.OnGrabbed.Add(this, [bus, move] { bus->OnDisallowEnemyMove.Raise(*move); });
        grabbable.OnAppearanceResetted.Add(this, [bus, move] {
            bus->OnAllowEnemyMoveAfterDelay.Raise(*move, GrabbableComponent::ALLOW_TO_MOVE_DELAY);
        });
    }
    if (EnemyAttackComponent* attack = entity.GetComponent<EnemyAttackComponent>()) {
        grabbable.OnGrabbed.Add(this, [bus, attack] { bus->OnDisallowEnemyAttack.Raise(*attack); });
        grabbable.OnAppearanceResetted.Add(this, [bus, attack] { bus->OnAllowEnemyAttack.Raise(*attack); });
    }
    if (HealthComponent* health = entity.GetComponent<HealthComponent>()) {
        // A listener here makes Break leave the entity's end to its health, instead of
        // deactivating and removing it itself.
        grabbable.OnBrokenHealth.Add(this, [bus, health] { bus->OnApplyDamageUntilDie.Raise(*health); });
        GrabbableComponent* self = &grabbable;
        grabbable.OnApplyDamagedToHealthByCountIncreased.Add(this, [this, bus, health, self] {
            // One step's share of the maximum health, rounded down: 100 health over 3 steps gives
            // 33, so three shares make 99. maxApplyDamageCount must not be zero.
            const auto damage = static_cast<std::int32_t>(static_cast<float>(health->CurrentMaxHealth()) /
                                                          static_cast<float>(self->maxApplyDamageCount));
            bus->OnPassImmunityThenApplyDamage.Raise(*health, damage);
            // Read after the raise, so damage counts here if it has been applied by then. Break
            // ignores repeated calls through isBroken.
            if (health->currentHealth <= 0) {
                Break(*self);
            }
        });
    }
    if (ExplosionComponent* explosion = entity.GetComponent<ExplosionComponent>()) {
        grabbable.OnGrabbed.Add(this, [bus, explosion] { bus->OnEnableExplosionCollider.Raise(*explosion); });
        grabbable.OnBroken.Add(this, [bus, explosion] {
            // The explosion is raised while its collider, enabled at the grab, is still on;
            // swapping the two would switch it off first.
            bus->OnExplode.Raise(*explosion);
            bus->OnDisableExplosionCollider.Raise(*explosion);
        });
    }
}

} // namespace Tavrilo
