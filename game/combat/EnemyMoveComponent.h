// EnemyMoveComponent: an enemy's walk over the navigation mesh towards its target. Authored in content and
// reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class EnemyMoveComponent final : public Kelbrin::ComponentOf<EnemyMoveComponent> {
    KELBRIN_COMPONENT(EnemyMoveComponent)

public:
    // Properties
    // The navigation agent that walks the enemy.
    Platform::Handle<Platform::NavAgent> agent;
    // Seconds between destination updates.
    float updatePathInterval = 0.5f;
    // Distance to the target below which an attack is asked for.
    float attackDistance = 3.0f;

    // Properties: VFX
    // Dust of the right and left foot; may be none.
    Platform::Handle<Platform::ParticleEffect> walkVFX_R;
    Platform::Handle<Platform::ParticleEffect> walkVFX_L;

    // Runtime
    // What the enemy walks to, or none.
    Platform::Handle<Platform::SceneObject> target;
    // Seconds left before walking is allowed again.
    float startMovingDelayTime = 0.0f;
    // Seconds left before the next destination update.
    float pathUpdateCooldown = 0.0f;
    // Filled by set-up; speedRatio is the agent's speed over its configured speed.
    Platform::CallbackList<float> OnMovingToTarget;
    Platform::CallbackList<> OnEnteredAttackDistance;

    template <class V> void Visit(V& v) {
        v("agent", agent);
        v("updatePathInterval", updatePathInterval);
        v("attackDistance", attackDistance);
        v("walkVFX_R", walkVFX_R);
        v("walkVFX_L", walkVFX_L);
    }
    // Reports negative or non-finite intervals and distances.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(updatePathInterval, 0.5f, "updatePathInterval", issues);
        Platform::RequireNotNegative(attackDistance, 3.0f, "attackDistance", issues);
    }

    // The agent off (and not stopped) and the body still, no target, no delays, callbacks cleared.
    void ResetRuntimeData() {
        if (Platform::NavAgent* navAgent = agent.Get()) {
            navAgent->SetEnabled(false);
            // A pooled enemy that died mid-attack or on the rope left its agent stopped; every life starts
            // free to walk.
            navAgent->SetStopped(false);
            navAgent->SetUpdateRotation(true);
            navAgent->SetUpdateUpAxis(true);
        }
        if (owner != nullptr) {
            if (Platform::PhysicsBody* body = owner->gameObject->GetBehaviour<Platform::PhysicsBody>()) {
                body->SetVelocity(Platform::Vec3::Zero());
            }
        }
        target = nullptr;
        startMovingDelayTime = 0.0f;
        pathUpdateCooldown = 0.0f;
        OnMovingToTarget.Clear();
        OnEnteredAttackDistance.Clear();
    }
};

class EnemyMoveComponentGroup final
    : public Kelbrin::ComponentGroup<EnemyMoveComponentGroup, EnemyMoveComponent> {
    KELBRIN_GROUP(EnemyMoveComponentGroup)
};

} // namespace Tavrilo
