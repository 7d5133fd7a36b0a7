/*
 * Builds a swing's objects at spawn, starts and stops its swinging, and switches its attack
 * values, trail and rope collider between the bare rope and a held object. Rope contacts and
 * releases leave through callbacks that raise bus events for the owner's grab component; the grab
 * side answers with OnModifySwingRuntimeByGrabbable or OnResetSwingRuntime. SwingComponent holds
 * the state these handlers share, and set-up has to reset it before anything is created or hooked
 * up.
 */
#include "game/swing/SwingSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/player/PlayerAnimationComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "game/swing/SwingMath.h"
#include "game/swing/SwingThrowComponent.h"
#include "platform/Services.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

namespace {

// The capsule behind a rope trigger proxy, or null when the rope collider is of another shape.
Platform::CapsuleCollider* RopeCapsule(SwingComponent& swing) {
    ColliderTriggerProxy* proxy = swing.ropeColliderProxy.Get();
    if (proxy == nullptr) {
        return nullptr;
    }
    // A dynamic_cast of a null pointer gives null, so a proxy without a collider also ends up here
    // as no capsule.
    return dynamic_cast<Platform::CapsuleCollider*>(proxy->Collider());
}

// The owner's scene, where the swing's own root objects are made.
Platform::Scene* OwnerScene(const SwingComponent& swing) {
    return swing.owner != nullptr ? swing.owner->gameObject->GetScene() : nullptr;
}

} // namespace

void SwingSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&SwingSystem::OnSpawnedEntity>(this);
    gameEvent->OnStartSwinging.Attach<&SwingSystem::OnStartSwinging>(this);
    gameEvent->OnStopSwinging.Attach<&SwingSystem::OnStopSwinging>(this);
    gameEvent->OnResetSwingRuntime.Attach<&SwingSystem::OnResetSwingRuntime>(this);
    gameEvent->OnModifySwingRuntimeByGrabbable.Attach<&SwingSystem::OnModifySwingRuntimeByGrabbable>(this);
    gameEvent->OnSetSwingUpgradedAttackPower.Attach<&SwingSystem::OnSetSwingUpgradedAttackPower>(this);
}

void SwingSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<SwingComponent>(entity, [this](SwingComponent& swing) {
        // The reset comes first because it destroys the objects the later steps create. The rope
        // is switched off only after the model exists, so that the new trail stops emitting along
        // with the colliders being disabled.
        ResetSwing(swing);
        SetUpSwingModel(swing);
        SetUpSwingDestination(swing);
        SetUpRopeColliders(swing);
        SetRopeEnabled(swing, false);
        SetUpSwingArea(swing);
        InstallCompanionSteps(swing);
    });
}

void SwingSystem::OnStartSwinging(SwingComponent& swing) {
    // Only the Swinging state is refused, so a swing that is still Releasing may start again once
    // its cool-down has run out.
    if (!swing.isActive || swing.currentSwingState == SwingComponent::SwingState::Swinging ||
        ValidCount(swing) <= 0 || swing.startSwingingCooldown > 0.0f) {
        return;
    }
    swing.currentSwingState = SwingComponent::SwingState::Swinging;
    SetRopeEnabled(swing, true);
    // Each swing begins at the same offset in the owner's axes, wherever the last one left the
    // parent.
    if (Platform::SceneObject* parent = swing.swingModelParent.Get()) {
        parent->SetPosition(PointInAxes(*swing.owner->gameObject, SwingComponent::SwingModelNoneStateOffset));
    }
    swing.currentSwingAccelerationCurveTime = 0.0f;
}

void SwingSystem::OnStopSwinging(SwingComponent& swing) {
    if (swing.currentSwingState != SwingComponent::SwingState::Swinging) {
        return;
    }
    // The state changes before the callbacks run, so listeners already see Releasing. The
    // cool-down counts from the stop, not from the later release.
    swing.currentSwingState = SwingComponent::SwingState::Releasing;
    swing.OnSwingingStopped.Invoke();
    swing.startSwingingCooldown = swing.startSwingingCooldownDuration;
}

void SwingSystem::OnResetSwingRuntime(SwingComponent& swing) {
    // Computed afresh rather than by subtracting the held object's share, so a reset with nothing
    // held, or a second reset, gives the same result.
    swing.currentAttackPower = swing.baseAttackPower + swing.upgradedAttackPower;
    swing.currentHVAttacks.clear();
    if (SwingModel* model = swing.currentSwingModel.Get()) {
        model->SetTrailAppearance(swing.swingModelTrailTime, swing.swingModelTrailColor, 0.0f);
    }
    swing.ropeColliderCenterOffset = 0.0f;
    // The centre is cleared directly because KeepRopeCapsuleOffset returns at once for a zero
    // offset and would leave the held object's centre in place.
    if (Platform::CapsuleCollider* capsule = RopeCapsule(swing)) {
        capsule->SetCenter(Platform::Vec3::Zero());
    }
}

void SwingSystem::OnModifySwingRuntimeByGrabbable(SwingComponent& swing, GrabbableComponent& grabbable) {
    // With a base of 2, an upgrade of 1 and a grabbable power of 4 this gives 7. It is assigned,
    // not added to the current value, so one object's power never stacks on another's.
    swing.currentAttackPower = swing.upgradedAttackPower + swing.baseAttackPower + grabbable.attackPower;
    swing.currentHVAttacks = grabbable.hvAttacks;
    if (SwingModel* model = swing.currentSwingModel.Get()) {
        model->SetTrailAppearance(grabbable.swingModelTrailTime, grabbable.swingModelTrailColor,
                                  grabbable.swingModelTrailOffset);
    }
    swing.ropeColliderCenterOffset = grabbable.swingRopeColCenterOffset;
    KeepRopeCapsuleOffset(swing);
    // Under this parent the object travels with the swing, and the grab system's pull towards
    // local zero brings it onto the rope's end.
    if (grabbable.owner != nullptr && swing.swingModelParent) {
        grabbable.owner->gameObject->SetParent(swing.swingModelParent.Get(), true);
    }
}

// The bonus counts from the next strike on, whatever the rope holds: waiting for the next grab or reset
// would leave a bought level without effect on the bare rope.
void SwingSystem::OnSetSwingUpgradedAttackPower(SwingComponent& swing, std::int32_t value) {
    // Only the change in the bonus is added, which keeps a held object's share: at power 7 with an
    // old bonus of 1, a new bonus of 3 gives 9. The old bonus must be read here before the next
    // line overwrites it.
    swing.currentAttackPower += value - swing.upgradedAttackPower;
    swing.upgradedAttackPower = value;
}

void SwingSystem::ResetSwing(SwingComponent& swing) {
    for (Platform::SceneObject* object :
         {swing.swingModelParent.Get(), swing.swingDestinationParent.Get(), swing.swingDestination.Get()}) {
        // The destination is a child of its parent and may already have gone with it when its turn
        // comes; the check avoids destroying it twice.
        if (object != nullptr && !object->IsDestroyed()) {
            services->scenes->Destroy(*object);
        }
    }
    // Runs after the loop, which still needs the handles to find the old objects.
    swing.ResetRuntimeData();
}

void SwingSystem::SetUpSwingModel(SwingComponent& swing) {
    Platform::Scene* scene = OwnerScene(swing);
    if (!swing.swingModelParent && scene != nullptr) {
        swing.swingModelParent = &scene->CreateObject("SwingModel_Parent");
    }
    Platform::SceneObject* parent = swing.swingModelParent.Get();
    if (parent == nullptr) {
        return;
    }
    for (int i = 0; i < parent->ChildCount(); ++i) {
        services->scenes->Destroy(*parent->Child(i));
    }
    SwingModel* model = swing.swingModelPrefab.Instantiate(*services->scenes, parent);
    swing.currentSwingModel = model;
    if (model == nullptr) {
        return;
    }
    // Places the model exactly at the parent's origin, the same point a held object is drawn to.
    model->GetSceneObject().SetLocalPose(Platform::Vec3::Zero(), Platform::Quat::Identity(),
                                         Platform::Vec3::One());
    model->SetTrailAppearance(swing.swingModelTrailTime, swing.swingModelTrailColor, 0.0f);
}

void SwingSystem::SetUpSwingDestination(SwingComponent& swing) {
    Platform::Scene* scene = OwnerScene(swing);
    if (!swing.swingDestinationParent && scene != nullptr) {
        swing.swingDestinationParent = &scene->CreateObject("SwingDestination_Parent");
    }
    Platform::SceneObject* parent = swing.swingDestinationParent.Get();
    if (!swing.swingDestination && parent != nullptr) {
        Platform::SceneObject& destination = parent->AddChild("SwingDestination");
        // The point lies one swing radius along the parent's forward axis, so turning the parent
        // about its up axis carries it round a circle of that radius.
        destination.SetLocalPosition({0.0f, 0.0f, swing.swingRadius});
        swing.swingDestination = &destination;
    }
}

void SwingSystem::SetUpRopeColliders(SwingComponent& swing) {
    // The callbacks hold a handle instead of a reference, so a contact that arrives once the
    // component is gone finds null and is ignored.
    const Platform::Handle<SwingComponent> handle(&swing);
    if (ColliderTriggerProxy* rope = swing.ropeColliderProxy.Get()) {
        // An entity can be spawned again with the same proxies; without clearing, each contact
        // would then be handled more than once.
        rope->ClearEvents();
        rope->OnTriggerEnterEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (SwingComponent* s = handle.Get()) {
                OnRopeHit(*s, other);
            }
        });
    }
    if (ColliderTriggerProxy* body = swing.ropeColliderProxyOnCharacter.Get()) {
        body->ClearEvents();
        body->OnTriggerEnterEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (SwingComponent* s = handle.Get()) {
                OnCharacterTriggerHit(*s, other);
            }
        });
    }
}

void SwingSystem::SetUpSwingArea(SwingComponent& swing) {
    ColliderTriggerProxy* area = swing.swingAreaCollider.Get();
    if (area == nullptr) {
        return;
    }
    // The scale follows the swing's diameter: a radius of 3 gives 6 on each axis before the extra
    // is added.
    area->GetSceneObject().SetLocalScale(Platform::Vec3::One() * (2.0f * swing.swingRadius) +
                                         SwingComponent::ExtraSwingAreaScale);
    area->ClearEvents();
    const Platform::Handle<SwingComponent> handle(&swing);
    area->OnTriggerEnterEvent.Add(this, [this, handle](Platform::Collider& other) {
        if (SwingComponent* s = handle.Get()) {
            OnAreaEnter(*s, other);
        }
    });
    area->OnTriggerExitEvent.Add(this, [this, handle](Platform::Collider& other) {
        if (SwingComponent* s = handle.Get()) {
            OnAreaExit(*s, other);
        }
    });
}

void SwingSystem::InstallCompanionSteps(SwingComponent& swing) {
    // Each companion is optional, and its callbacks are installed only when the owner has it. The
    // lambdas keep plain pointers to components of this same owner.
    const Kelbrin::Entity& owner = *swing.owner;
    Kelbrin::GameEvent* bus = gameEvent;
    PlayerAnimationComponent* animation = owner.GetComponent<PlayerAnimationComponent>();
    if (SwingGrabComponent* grab = owner.GetComponent<SwingGrabComponent>()) {
        swing.OnRopeTriggerEntered.Add(this, [bus, grab](Kelbrin::EntityComponent& met) {
            bus->OnEnterTriggerSwingGrab.Raise(*grab, met);
        });
        swing.OnReleased.Add(this, [bus, grab] { bus->OnReleaseFromSwingGrab.Raise(*grab); });
        swing.OnSpawnedHitVFX.Add(this, [bus, grab](Platform::Vec3 position) {
            // Looked up at the moment of the hit, so a bare rope raises no grabbable effect.
            if (GrabbableComponent* held = grab->currentGrabbedComponent.Get()) {
                bus->OnSpawnGrabbableHitVFX.Raise(*held, position);
            }
        });
    }
    if (SwingThrowComponent* swingThrow = owner.GetComponent<SwingThrowComponent>()) {
        swing.OnSwingingStopped.Add(this, [bus, swingThrow] { bus->OnStopSwingThrow.Raise(*swingThrow); });
        // Asked on each call, so switching the throw component on or off later takes effect
        // without a new set-up.
        swing.HasReleasingMotion = [swingThrow] { return swingThrow->isActive; };
        SwingComponent* self = &swing;
        swing.OnSwingStateReleasingMotion = [bus, swingThrow, self](float deltaTime,
                                                                    const Kelbrin::Callback& onRelease,
                                                                    const Kelbrin::Callback& onFinished) {
            bus->OnPlaySwingThrowMotion.Raise(*swingThrow, *self, deltaTime, onRelease, onFinished);
        };
        if (animation != nullptr) {
            swing.OnSwingingStopped.Add(this, [bus, swingThrow, self, animation] {
                // Both flags are tested when the swing stops, not at set-up; the release animation
                // belongs to a throw that can really take place.
                if (self->isActive && swingThrow->isActive) {
                    bus->OnPlayerAnimationRelease.Raise(*animation);
                }
            });
        }
    }
    // Kept outside the throw block so that an owner without a throw component still gets its swing
    // animation.
    if (animation != nullptr) {
        swing.OnUpdated.Add(
            this, [bus, animation](float ratio) { bus->OnPlayerAnimationSwing.Raise(*animation, ratio); });
    }
}

void SwingSystem::SetRopeEnabled(SwingComponent& swing, bool enabled) {
    // Trail and colliders switch together. OnStopSwinging does not call this, so they stay on
    // after a stop until Release turns them off.
    if (SwingModel* model = swing.currentSwingModel.Get()) {
        enabled ? model->EnableTrailEmitting() : model->DisableTrailEmitting();
    }
    for (ColliderTriggerProxy* proxy :
         {swing.ropeColliderProxy.Get(), swing.ropeColliderProxyOnCharacter.Get()}) {
        if (proxy != nullptr && proxy->Collider() != nullptr) {
            proxy->Collider()->SetEnabled(enabled);
        }
    }
}

void SwingSystem::KeepRopeCapsuleOffset(SwingComponent& swing) {
    Platform::CapsuleCollider* capsule = RopeCapsule(swing);
    if (capsule == nullptr || swing.ropeColliderCenterOffset == 0.0f) {
        return;
    }
    const Platform::SceneObject* parent = capsule->GetSceneObject().Parent();
    // A zero-length rope has no along-the-rope scale to divide by; the centre then stays.
    if (parent == nullptr || parent->LocalScale().z == 0.0f) {
        return;
    }
    // The parent's z scale stretches the capsule's centre too, so the offset is divided by it to
    // stay the same length: an offset of 0.5 under a scale of 2 becomes 0.25, which the scale
    // brings back to 0.5. The result holds only for the current scale and must be worked out again
    // when that changes.
    const Platform::Vec3 centre{0.0f, 0.0f, swing.ropeColliderCenterOffset / parent->LocalScale().z};
    if (capsule->Center() != centre) {
        capsule->SetCenter(centre);
    }
}

void SwingSystem::Release(SwingComponent& swing) {
    // Through this callback the grab throws its object and resets, which also puts the swing back
    // to its bare-rope values before trail and colliders go off.
    swing.OnReleased.Invoke();
    SetRopeEnabled(swing, false);
}

} // namespace Tavrilo
