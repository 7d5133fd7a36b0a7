// Per frame, for each enemy that has a target: the path cool-down runs down, the walk speed ratio goes to
// the animation, the destination is renewed when the cool-down is out, and an attack is asked for while
// the target is within attackDistance (three-dimensional, every frame). Then a delayed allow runs down
// and allows walking when it is out.
#include "game/combat/EnemyMoveSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/EnemyAnimationComponent.h"
#include "game/combat/EnemyAttackComponent.h"
#include "platform/physics/PhysicsBody.h"

namespace Tavrilo {

namespace {

// A simulated body keeps no motion of its own while the agent stops or starts it.
void ResetBodyVelocity(const EnemyMoveComponent& move) {
    Platform::PhysicsBody* body = move.owner->gameObject->GetBehaviour<Platform::PhysicsBody>();
    // A kinematic body is not driven by forces or velocity in the simulation, so only a dynamic
    // one has motion to cancel.
    if (body != nullptr && !body->IsKinematic()) {
        body->SetVelocity(Platform::Vec3::Zero());
        body->SetAngularVelocity(Platform::Vec3::Zero());
    }
}

} // namespace

void EnemyMoveSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&EnemyMoveSystem::OnSpawnedEntity>(this);
    gameEvent->OnSetEnemyMoveTarget.Attach<&EnemyMoveSystem::OnSetEnemyMoveTarget>(this);
    gameEvent->OnAllowEnemyMoveAfterDelay.Attach<&EnemyMoveSystem::OnAllowEnemyMoveAfterDelay>(this);
    gameEvent->OnAllowEnemyMove.Attach<&EnemyMoveSystem::OnAllowEnemyMove>(this);
    gameEvent->OnDisallowEnemyMove.Attach<&EnemyMoveSystem::OnDisallowEnemyMove>(this);
    gameEvent->OnEnemyMovePlayWalkVFX_R.Attach<&EnemyMoveSystem::OnEnemyMovePlayWalkVFX_R>(this);
    gameEvent->OnEnemyMovePlayWalkVFX_L.Attach<&EnemyMoveSystem::OnEnemyMovePlayWalkVFX_L>(this);
}

// The null test comes first because the others dereference the agent. OnAllowEnemyMove and
// OnDisallowEnemyMove rely on a true result to use the agent without testing it again.
bool EnemyMoveSystem::IsAgentValid(const EnemyMoveComponent& move) {
    const Platform::NavAgent* agent = move.agent.Get();
    return agent != nullptr && agent->IsEnabled() && agent->GetSceneObject().ActiveInHierarchy() &&
           agent->IsOnNavMesh();
}

void EnemyMoveSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<EnemyMoveComponentGroup>([this, deltaTime](EnemyMoveComponentGroup& group) {
        EnemyMoveComponent& move = *group.data1;
        if (move.target) {
            Walk(move, deltaTime);
        }
        // Counts down whether or not there is a target. A delay of 1 second at 0.25 seconds a
        // frame reaches 0 on the fourth update, which allows walking in that same frame.
        if (move.startMovingDelayTime > 0.0f) {
            move.startMovingDelayTime -= deltaTime;
            if (move.startMovingDelayTime <= 0.0f) {
                OnAllowEnemyMove(move);
            }
        }
    });
}

// Also runs while the agent is stopped, so the animation keeps getting its ratio and attacks are
// still asked for; refusing the surplus requests is left to the attack system.
void EnemyMoveSystem::Walk(EnemyMoveComponent& move, float deltaTime) {
    Platform::NavAgent* agent = move.agent.Get();
    if (agent == nullptr) {
        return;
    }
    const Platform::Vec3 target = move.target->Position();
    move.pathUpdateCooldown -= deltaTime;
    // A configured speed of 0 gives a ratio of 0 instead of a division by zero.
    move.OnMovingToTarget.Invoke(agent->speed > 0.0f ? agent->Velocity().Magnitude() / agent->speed : 0.0f);
    // The reset leaves the cool-down at 0, so the first walk sets a destination at once. After
    // that, an interval of 0.5 with frames of 0.2 goes 0.3, 0.1, -0.1 and renews on the third
    // frame; the overshoot is not carried over.
    if (move.pathUpdateCooldown <= 0.0f) {
        agent->SetDestination(target);
        move.pathUpdateCooldown = move.updatePathInterval;
    }
    if (Platform::Vec3::Distance(agent->Position(), target) < move.attackDistance) {
        move.OnEnteredAttackDistance.Invoke();
    }
}

void EnemyMoveSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    EnemyMoveComponent* move = Kelbrin::ResetSpawned<EnemyMoveComponent>(entity);
    if (move == nullptr) {
        return;
    }
    Kelbrin::GameEvent* bus = gameEvent;
    if (const Platform::Handle<EnemyAnimationComponent> animation(
            entity.GetComponent<EnemyAnimationComponent>());
        animation) {
        move->OnMovingToTarget.Add(this, [bus, animation](float speedRatio) {
            if (EnemyAnimationComponent* a = animation.Get()) {
                bus->OnPlayEnemyAnimationWalk.Raise(*a, speedRatio);
            }
        });
    }
    if (const Platform::Handle<EnemyAttackComponent> attack(entity.GetComponent<EnemyAttackComponent>());
        attack) {
        // This link is what starts attacks: entering the distance asks the attack system, which
        // decides on its own conditions.
        move->OnEnteredAttackDistance.Add(this, [bus, attack] {
            if (EnemyAttackComponent* a = attack.Get()) {
                bus->OnStartEnemyAttack.Raise(*a);
            }
        });
    }
}

void EnemyMoveSystem::OnSetEnemyMoveTarget(EnemyMoveComponent& move, Platform::SceneObject& target) {
    move.target = &target;
    if (Platform::NavAgent* agent = move.agent.Get()) {
        // The reset switches the agent off, so an enemy stays put until it is given its first
        // target.
        agent->SetEnabled(true);
    }
}

void EnemyMoveSystem::OnAllowEnemyMoveAfterDelay(EnemyMoveComponent& move, float delayTime) {
    // Replaces any delay still running; OnUpdate does the counting.
    move.startMovingDelayTime = delayTime;
}

void EnemyMoveSystem::OnAllowEnemyMove(EnemyMoveComponent& move) {
    if (!IsAgentValid(move)) {
        return;
    }
    Platform::NavAgent& agent = *move.agent.Get();
    // Drops a pending delayed allow, since walking is already being resumed.
    move.startMovingDelayTime = 0.0f;
    agent.SetStopped(false);
    agent.SetUpdateRotation(true);
    agent.SetUpdateUpAxis(true);
    ResetBodyVelocity(move);
}

void EnemyMoveSystem::OnDisallowEnemyMove(EnemyMoveComponent& move) {
    if (!IsAgentValid(move)) {
        return;
    }
    Platform::NavAgent& agent = *move.agent.Get();
    // Without this, a delayed allow requested earlier would set the enemy walking in the middle of
    // the stop: with 1 second of a 2-second delay left, that second is discarded.
    move.startMovingDelayTime = 0.0f;
    agent.SetStopped(true);
    // Removes the speed the agent still has, so it does not slide on; the ratio sent to the
    // animation is computed from this velocity.
    agent.SetVelocity(Platform::Vec3::Zero());
    // Stops the agent from turning the enemy while it stands; OnAllowEnemyMove and the reset
    // switch both updates back on, and must stay paired with this.
    agent.SetUpdateRotation(false);
    agent.SetUpdateUpAxis(false);
    ResetBodyVelocity(move);
}

// Driven by the clip's step events by way of the animation system, so the dust follows the
// animation and not the distance walked.
void EnemyMoveSystem::OnEnemyMovePlayWalkVFX_R(EnemyMoveComponent& move) {
    if (Platform::ParticleEffect* dust = move.walkVFX_R.Get()) {
        dust->Play();
    }
}

void EnemyMoveSystem::OnEnemyMovePlayWalkVFX_L(EnemyMoveComponent& move) {
    if (Platform::ParticleEffect* dust = move.walkVFX_L.Get()) {
        dust->Play();
    }
}

} // namespace Tavrilo
