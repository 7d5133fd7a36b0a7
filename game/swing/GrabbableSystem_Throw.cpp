// A thrown grabbable: the impulse, the trail and the attack colour at the throw; strikes on entities with
// health while its strike window is open and it is fast enough (each strike closes part of the window and
// wears it); the colour fading back over the physics steps, and the look ending once, when it slows down
// or the window is over.
#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "game/combat/HealthComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/common/HVAttackUtility.h"
#include "game/common/PoolSpawning.h"
#include "game/swing/GrabbableSystem.h"
#include "platform/render/TrailView.h"

namespace Tavrilo {

// canAttackTimeAfterThrown is the throw's clock: StartBeingThrown sets it to 0, this step advances
// it, and a value above DURATION_TO_ATTACK means there is nothing to do.
void GrabbableSystem::OnFixedUpdate(float deltaTime) {
    entityManager->Foreach<GrabbableComponentGroup>([this, deltaTime](GrabbableComponentGroup& group) {
        GrabbableComponent& grabbable = *group.data1;
        const float t = grabbable.canAttackTimeAfterThrown;
        if (t > GrabbableComponent::DURATION_TO_ATTACK) {
            return;
        }
        // The fade is complete once t reaches DURATION_TO_ATTACK_HALF; at half that time the
        // meshes are midway between attack and initial colour.
        SetMeshColors(grabbable, std::clamp(t / GrabbableComponent::DURATION_TO_ATTACK_HALF, 0.0f, 1.0f));
        grabbable.canAttackTimeAfterThrown = t + deltaTime;
        if (t + deltaTime > GrabbableComponent::DURATION_TO_ATTACK ||
            Speed(grabbable) < GrabbableComponent::MIN_VELOCITY_TO_ATTACK) {
            ResetAppearance(grabbable);
        }
    });
}

void GrabbableSystem::StartBeingThrown(GrabbableComponent& grabbable, Platform::Vec3 direction, float power,
                                       Platform::Vec3 /*throwerPos*/) {
    // Clearing the flag lets ResetAppearance act again for this throw, and the zeroed clock opens
    // the strike window.
    grabbable.isAppearanceResetted = false;
    grabbable.canAttackTimeAfterThrown = 0.0f;
    if (Platform::PhysicsBody* body = grabbable.rigidbody.Get()) {
        // Must precede the impulse, since a kinematic body does not respond to forces. The length
        // of direction scales the impulse along with power.
        body->SetKinematic(false);
        body->AddForce(direction * power, Platform::ForceMode::Impulse);
    }
    SpawnTrail(grabbable);
    SetMeshColors(grabbable, 0.0f);
}

void GrabbableSystem::OnStrikeTriggerEntered(GrabbableComponent& grabbable, Platform::Collider& other) {
    // Both limits are exclusive: a clock exactly at DURATION_TO_ATTACK or a speed exactly at the
    // minimum does not strike.
    if (!(grabbable.canAttackTimeAfterThrown < GrabbableComponent::DURATION_TO_ATTACK) ||
        !(Speed(grabbable) > GrabbableComponent::MIN_VELOCITY_TO_ATTACK)) {
        return;
    }
    Kelbrin::EntityComponent* ec = nullptr;
    // The strike trigger also meets the object's own solid collider: it never strikes itself.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec) || ec->owner == grabbable.owner) {
        return;
    }
    HealthComponent* health = ec->owner->GetComponent<HealthComponent>();
    if (health == nullptr) {
        return;
    }
    // Moving the clock forward makes each hit use up part of the window, so an object ploughing
    // through a crowd strikes fewer targets.
    grabbable.canAttackTimeAfterThrown += GrabbableComponent::ATTACK_TIME_INCREMENTER_WHEN_HIT;
    gameEvent->OnCheckImmunityThenApplyDamage.Raise(
        *health,
        grabbable.attackPower + HVAttackUtility::GetExtraAttack(grabbable.hvAttacks, health->hvTypes));
    // Uses the point of the target's bounds nearest the grabbable, which puts the effect on the
    // side that was hit.
    SpawnHitVFX(grabbable, other.ClosestPointOnBounds(grabbable.owner->gameObject->Position()));
    // Comes last because Wear may break the grabbable and take it out of play, while the strike
    // above still needs its position and attack values.
    Wear(grabbable, grabbable.thrownSelfDamage);
}

void GrabbableSystem::SpawnHitVFX(GrabbableComponent& grabbable, Platform::Vec3 position) {
    SpawnFromPoolAt(*gameEvent, grabbable.hitVFXPrefab, position);
}

void GrabbableSystem::SpawnTrail(GrabbableComponent& grabbable) {
    Platform::SceneObject& object = *grabbable.owner->gameObject;
    Kelbrin::Entity* trail = SpawnFromPool(*gameEvent, grabbable.trailPrefab, [&](Kelbrin::Entity& entity) {
        entity.gameObject->SetParent(&object, false);
        entity.gameObject->SetLocalPosition(Platform::Vec3::Zero());
        if (Platform::TrailView* view = entity.gameObject->GetBehaviour<Platform::TrailView>()) {
            view->SetTime(grabbable.swingModelTrailTime);
            view->SetGradient(grabbable.swingModelTrailColor);
            // Clearing after the move to the grabbable discards points recorded elsewhere, which
            // would otherwise draw a streak to the new place.
            view->Clear();
        }
    });
    grabbable.currentTrail =
        trail != nullptr ? trail->gameObject->GetBehaviour<Kelbrin::EntityComponent>() : nullptr;
}

void GrabbableSystem::RemoveTrail(GrabbableComponent& grabbable) {
    Kelbrin::EntityComponent* trail = grabbable.currentTrail.Get();
    // Forgotten before the removal is raised, so a second call, such as ResetAppearance after
    // Break, finds no trail to remove twice.
    grabbable.currentTrail = nullptr;
    if (trail == nullptr || trail->owner == nullptr) {
        return;
    }
    // Detached first so that the trail is no longer a child of the grabbable, which Break may
    // deactivate right afterwards.
    trail->GetSceneObject().SetParent(nullptr, true);
    gameEvent->OnRemovedEntity.Raise(*trail->owner);
}

// OnFixedUpdate can ask for this on several steps of one throw; the flag lets the first call
// through, so listeners are told once per throw.
void GrabbableSystem::ResetAppearance(GrabbableComponent& grabbable) {
    if (grabbable.isAppearanceResetted) {
        return;
    }
    grabbable.isAppearanceResetted = true;
    RemoveTrail(grabbable);
    SetMeshColors(grabbable, 1.0f);
    if (Platform::AnimationController* animator = grabbable.animator.Get()) {
        animator->SetBool(GrabbableComponent::Parameter_Swung, false);
    }
    // Invoked once the trail and swung flag are dealt with; for an enemy this is what gives
    // movement and attack back.
    grabbable.OnAppearanceResetted.Invoke();
}

void GrabbableSystem::SetMeshColors(GrabbableComponent& grabbable, float towardsInitial) {
    for (GrabbableComponent::MeshProperties& mesh : grabbable.meshes) {
        if (Platform::MeshRenderer* renderer = mesh.renderer.Get()) {
            renderer->GetMaterial().SetColor(
                grabbable.meshColorPropertyName,
                grabbable.attackColor + (mesh.intitialColor - grabbable.attackColor) * towardsInitial);
        }
    }
}

// Counts motion in any direction, falling included. A grabbable without a body reads as standing
// still.
float GrabbableSystem::Speed(const GrabbableComponent& grabbable) {
    const Platform::PhysicsBody* body = grabbable.rigidbody.Get();
    return body != nullptr ? body->Velocity().Magnitude() : 0.0f;
}

} // namespace Tavrilo
