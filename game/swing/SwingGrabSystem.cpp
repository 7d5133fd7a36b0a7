/*
 * Carries a grab from the rope's contact with an object to the throw or the breakage that ends it.
 * A contact may first wear the object already held, then try to take the one just met; a held
 * object is drawn to its parent's origin on each update. Release and breakage both end in
 * ResetGrab, whose cool-down holds off the next grab. The swing and throw components are reached
 * through callbacks installed at spawn, one of which reads currentGrabbedComponent, so that field
 * must be set before OnGrabbed is invoked.
 */
#include "game/swing/SwingGrabSystem.h"

#include <algorithm>
#include <cmath>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/combat/PFXApplierComponent.h"
#include "game/common/PoolSpawning.h"
#include "game/swing/SwingComponent.h"
#include "game/swing/SwingMath.h"
#include "game/swing/SwingThrowComponent.h"
#include "platform/Services.h"
#include "platform/time/Time.h"

namespace Tavrilo {

namespace {

// The wear count that matches a health's share left: none taken at full health, half at half health.
std::int32_t WearCountForHealth(const HealthComponent& health, std::int32_t maxApplyDamageCount) {
    // Both maxima must be above zero, which Grab checks before calling. With a maximum health of
    // 10 and 4 wear steps, one step stands for 2.5 health; 6 health left gives 2.4, rounded up to
    // 3, so 1 step counts as worn. Rounding up means a step counts only once its whole share of
    // health is gone.
    const float healthPerStep =
        static_cast<float>(health.CurrentMaxHealth()) / static_cast<float>(maxApplyDamageCount);
    return static_cast<std::int32_t>(static_cast<float>(maxApplyDamageCount) -
                                     std::ceil(static_cast<float>(health.currentHealth) / healthPerStep));
}

} // namespace

void SwingGrabSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&SwingGrabSystem::OnSpawnedEntity>(this);
    gameEvent->OnReleaseFromSwingGrab.Attach<&SwingGrabSystem::OnReleaseFromSwingGrab>(this);
    gameEvent->OnEnterTriggerSwingGrab.Attach<&SwingGrabSystem::OnEnterTriggerSwingGrab>(this);
    gameEvent->OnSetSwingUpgradedGrabWeight.Attach<&SwingGrabSystem::SetUpgradedGrabWeigth>(this);
}

void SwingGrabSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<SwingGrabComponentGroup>([deltaTime](SwingGrabComponentGroup& group) {
        SwingGrabComponent& grab = *group.data1;
        if (GrabbableComponent* held = grab.currentGrabbedComponent.Get(); held != nullptr && held->owner) {
            grab.grabbedToSwingModelLerpTime =
                std::min(grab.grabbedToSwingModelLerpTime + deltaTime,
                         SwingGrabComponent::GRABBED_TO_SWING_MODEL_LERP_DURATION);
            // The share applies to the distance still left, not to the distance at the grab, so
            // the object closes in faster than a straight blend. At 0.25 s the share is 0.5 and
            // half of the remaining offset goes in that update; from 0.5 s on it is 1 and the
            // object sits exactly at the parent's origin.
            const float a = std::clamp(grab.grabbedToSwingModelLerpTime /
                                           SwingGrabComponent::GRABBED_TO_SWING_MODEL_LERP_DURATION,
                                       0.0f, 1.0f);
            Platform::SceneObject& object = *held->owner->gameObject;
            const Platform::Vec3 local = object.LocalPosition();
            object.SetLocalPosition(local + (Platform::Vec3::Zero() - local) * a);
        }
        // Counts down whether or not something is held, and stops at zero.
        grab.grabCooldown = std::max(grab.grabCooldown - deltaTime, 0.0f);
    });
}

Platform::Vec3 SwingGrabSystem::PlainThrowDirection(const SwingGrabComponent& grab) {
    const Platform::SceneObject* parent = grab.GetSwingModelParent ? grab.GetSwingModelParent() : nullptr;
    const Platform::SceneObject* target = grab.releaseTargetPosY.Get();
    if (parent == nullptr || target == nullptr || grab.owner == nullptr) {
        return Platform::Vec3::Zero();
    }
    // Horizontally the offsets of the swung object and the aiming point are added; the height
    // comes from the aiming point alone. With the swung object at (0, 1, 4) from the owner and the
    // aiming point at (0, 3, 0), the sum is (0, 3, 4) and the direction (0, 0.6, 0.8).
    const Platform::Vec3 p = parent->Position();
    const Platform::Vec3 o = grab.owner->gameObject->Position();
    const Platform::Vec3 t = target->Position();
    return DirectionOrZero({p.x - o.x + t.x - o.x, t.y - o.y, p.z - o.z + t.z - o.z});
}

void SwingGrabSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    SwingGrabComponent* grab = Kelbrin::ResetSpawned<SwingGrabComponent>(entity);
    if (grab == nullptr) {
        return;
    }
    // Runs before the companion callbacks are installed, so this reset does not reach the swing or
    // throw component; its lasting effect is the first cool-down.
    ResetGrab(*grab);
    InstallCompanionSteps(*grab);
}

void SwingGrabSystem::OnReleaseFromSwingGrab(SwingGrabComponent& grab) {
    if (!grab.isActive) {
        return;
    }
    GrabbableComponent* held = grab.currentGrabbedComponent.Get();
    if (held == nullptr || held->owner == nullptr) {
        return;
    }
    const Kelbrin::Entity& heldEntity = *held->owner;
    heldEntity.gameObject->SetParent(nullptr, true);
    if (HealthComponent* health = heldEntity.GetComponent<HealthComponent>()) {
        gameEvent->OnSetCanUseHealthAnimator.Raise(*health);
        gameEvent->OnUpdateHealthImmunityTime.Raise(*health, grab.extraImmunityTimeAfterRelease);
    }
    if (PFXApplierComponent* pfx = heldEntity.GetComponent<PFXApplierComponent>()) {
        gameEvent->OnDeactivatePFXApplier.Raise(*pfx);
    }
    // The throw needs the held object, so it comes before the reset, which empties the handle and
    // returns the swing to its bare-rope values.
    Throw(grab, *held);
    ResetGrab(grab);
}

void SwingGrabSystem::OnEnterTriggerSwingGrab(SwingGrabComponent& grab, Kelbrin::EntityComponent& other) {
    if (!grab.isActive || other.owner == nullptr) {
        return;
    }
    const Kelbrin::Entity& met = *other.owner;
    const HealthComponent* health = met.GetComponent<HealthComponent>();
    if (health != nullptr) {
        if (GrabbableComponent* held = grab.currentGrabbedComponent.Get()) {
            gameEvent->OnIncreaseGrabbableApplyDamageCountByOne.Raise(*held);
            // Read straight after the raise, so the wear must have been applied by the time Raise
            // returns. The reset also starts the cool-down, which makes the Grab call below refuse
            // the object met in this same contact.
            if (held->isBroken) {
                ResetGrab(grab);
            }
        }
    }
    GrabbableComponent* grabbable = met.GetComponent<GrabbableComponent>();
    // An object without health can be taken at any time, one with health only while it lives.
    if (grabbable != nullptr && (health == nullptr || !health->isDead)) {
        Grab(grab, *grabbable);
    }
}

void SwingGrabSystem::SetUpgradedGrabWeigth(SwingGrabComponent& grab, std::int32_t value) {
    // Replaces the earlier bonus instead of adding to it. An object already held is not weighed
    // again.
    grab.upgradedGrabWeight = value;
}

void SwingGrabSystem::InstallCompanionSteps(SwingGrabComponent& grab) {
    const Kelbrin::Entity& owner = *grab.owner;
    Kelbrin::GameEvent* bus = gameEvent;
    SwingGrabComponent* self = &grab;
    // The lambdas keep plain pointers to components of the same owner. Without a swing component
    // GetSwingModelParent stays empty, and the plain throw then has a zero direction.
    if (SwingComponent* swing = owner.GetComponent<SwingComponent>()) {
        grab.GetSwingModelParent = [swing] { return swing->swingModelParent.Get(); };
        grab.OnGrabbed.Add(this, [bus, self, swing] {
            if (GrabbableComponent* held = self->currentGrabbedComponent.Get()) {
                bus->OnModifySwingRuntimeByGrabbable.Raise(*swing, *held);
            }
        });
        grab.OnResetted.Add(this, [bus, swing] { bus->OnResetSwingRuntime.Raise(*swing); });
    }
    if (SwingThrowComponent* swingThrow = owner.GetComponent<SwingThrowComponent>()) {
        grab.CanCustomThrow = [swingThrow] { return swingThrow->isActive; };
        grab.OnCustomThrow.Add(this, [bus, swingThrow](GrabbableComponent& held) {
            bus->OnStartSwingThrow.Raise(*swingThrow, held);
        });
        grab.OnGrabbed.Add(this, [bus, swingThrow] { bus->OnShowSwingAreaArrows.Raise(*swingThrow); });
        grab.OnResetted.Add(this, [bus, swingThrow] { bus->OnHideSwingAreaArrows.Raise(*swingThrow); });
    }
}

void SwingGrabSystem::Grab(SwingGrabComponent& grab, GrabbableComponent& grabbable) {
    if (grab.currentGrabbedComponent || grabbable.IsImmune(services->time->Now()) ||
        grab.grabCooldown > 0.0f) {
        return;
    }
    // An equal weight is still taken: a base of 1 with an upgrade of 1 lifts weight 2 and refuses
    // 3.
    if (grab.CurrentGrabWeight() < grabbable.weight) {
        return;
    }
    // Set ahead of OnGrabbed because the swing's callback looks up the held object here to hand
    // over its attack values and attach it to the swing.
    grab.currentGrabbedComponent = &grabbable;
    grab.grabbedToSwingModelLerpTime = 0.0f;
    grab.OnGrabbed.Invoke();
    gameEvent->OnSetGrabbableAsGrabbed.Raise(grabbable);
    SpawnRopeCoil(grab, grabbable);
    const Kelbrin::Entity& entity = *grabbable.owner;
    if (HealthComponent* health = entity.GetComponent<HealthComponent>()) {
        gameEvent->OnSetCannotUseHealthAnimator.Raise(*health);
        // A health without a maximum has no share to wear by.
        if (health->CurrentMaxHealth() > 0 && grabbable.maxApplyDamageCount > 0) {
            gameEvent->OnSetGrabbableApplyDamageCount.Raise(
                grabbable, WearCountForHealth(*health, grabbable.maxApplyDamageCount));
        }
    }
    if (PFXApplierComponent* pfx = entity.GetComponent<PFXApplierComponent>()) {
        gameEvent->OnActivatePFXApplier.Raise(*pfx);
    }
}

void SwingGrabSystem::SpawnRopeCoil(SwingGrabComponent& grab, GrabbableComponent& grabbable) {
    if (grabbable.ropePos.empty()) {
        return;
    }
    Kelbrin::Entity* entity = SpawnFromPool(*gameEvent, grab.ropeCoilPrefab, [](Kelbrin::Entity&) {});
    SwingObjectCoilComponent* coil =
        entity != nullptr ? entity->GetComponent<SwingObjectCoilComponent>() : nullptr;
    if (coil == nullptr) {
        return;
    }
    grab.currentRopeCoil = coil;
    gameEvent->OnInitializeRopeCoil.Raise(*coil, grabbable.ropePos);
}

void SwingGrabSystem::Throw(SwingGrabComponent& grab, GrabbableComponent& held) {
    // An empty std::function throws when called, so it is tested first. An inactive throw
    // component falls through to the plain throw.
    if (grab.CanCustomThrow && grab.CanCustomThrow()) {
        grab.OnCustomThrow.Invoke(held);
        return;
    }
    gameEvent->OnThrowGrabbable.Raise(held, PlainThrowDirection(grab),
                                      SwingGrabComponent::DEFAULT_THROW_POWER,
                                      grab.owner->gameObject->Position());
}

void SwingGrabSystem::ResetGrab(SwingGrabComponent& grab) {
    grab.grabCooldown = SwingGrabComponent::GRAB_COOLDOWN_DURATION;
    grab.OnResetted.Invoke();
    if (SwingObjectCoilComponent* coil = grab.currentRopeCoil.Get()) {
        gameEvent->OnRemoveRopeCoil.Raise(*coil);
    }
    grab.currentRopeCoil = nullptr;
    // After a release the object has already been detached and thrown; after a breakage this is
    // where it leaves the rope. With nothing held the block is skipped, so a reset at spawn is
    // valid.
    if (GrabbableComponent* held = grab.currentGrabbedComponent.Get()) {
        if (held->owner != nullptr) {
            held->owner->gameObject->SetParent(nullptr, true);
        }
        gameEvent->OnSetGrabbableAsReleased.Raise(*held);
    }
    grab.currentGrabbedComponent = nullptr;
}

} // namespace Tavrilo
