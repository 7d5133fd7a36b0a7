/*
 * Connects enemy animation controllers with the game event bus in both directions. Requests to
 * walk or attack arrive from the bus and become a float parameter or a trigger on the controller,
 * while event names sent by the clips travel the other way. Camera shakes are raised on the bus
 * directly; hits and walk dust first pass through callback lists on the animation component. Those
 * lists are filled at spawn from the attack and move components of the same entity, so SetupEvents
 * must have attached the spawn handler before enemies appear.
 */
#include "game/combat/EnemyAnimationSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/EnemyAttackComponent.h"
#include "game/combat/EnemyMoveComponent.h"

namespace Tavrilo {

void EnemyAnimationSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&EnemyAnimationSystem::OnSpawnedEntity>(this);
    gameEvent->OnPlayEnemyAnimationWalk.Attach<&EnemyAnimationSystem::OnPlayEnemyAnimationWalk>(this);
    gameEvent->OnPlayEnemyAnimationAttack.Attach<&EnemyAnimationSystem::OnPlayEnemyAnimationAttack>(this);
}

// The name must equal one of the constants exactly; any other name is ignored, so clips may carry
// events meant for something else.
void EnemyAnimationSystem::OnAnimationEvent(EnemyAnimationComponent& animation, std::string_view eventName) {
    if (eventName == EnemyAnimationComponent::EVENT_ATTACK) {
        animation.onTryAttack.Invoke();
    } else if (eventName == EnemyAnimationComponent::EVENT_CAMERA_SHAKE_SMALL) {
        gameEvent->OnPlayCameraVFXShakeSmall.Raise();
    } else if (eventName == EnemyAnimationComponent::EVENT_CAMERA_SHAKE_GIANT_STEP) {
        gameEvent->OnPlayCameraVFXShakeGiantStep.Raise();
    } else if (eventName == EnemyAnimationComponent::EVENT_WALK_VFX_R) {
        animation.onTryWalkVFX_R.Invoke();
    } else if (eventName == EnemyAnimationComponent::EVENT_WALK_VFX_L) {
        animation.onTryWalkVFX_L.Invoke();
    }
}

void EnemyAnimationSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    EnemyAnimationComponent* animation = Kelbrin::ResetSpawned<EnemyAnimationComponent>(entity);
    if (animation == nullptr) {
        return;
    }
    // The callback holds a handle, not the raw pointer, and resolves it on each event; once the
    // handle yields null, the event does nothing.
    const Platform::Handle<EnemyAnimationComponent> handle(animation);
    if (AnimationEventBroadcaster* broadcaster = animation->animationEvent.Get()) {
        broadcaster->OnEvent.Add(this, [this, handle](std::string_view eventName) {
            if (EnemyAnimationComponent* a = handle.Get()) {
                OnAnimationEvent(*a, eventName);
            }
        });
    }
    Kelbrin::GameEvent* bus = gameEvent;
    // An enemy without an attack component gets no callback here, so its clip's attack event has
    // no effect.
    if (const Platform::Handle<EnemyAttackComponent> attack(entity.GetComponent<EnemyAttackComponent>());
        attack) {
        animation->onTryAttack.Add(this, [bus, attack] {
            if (EnemyAttackComponent* a = attack.Get()) {
                bus->OnEnemyAttackApplyDamage.Raise(*a);
            }
        });
    }
    if (const Platform::Handle<EnemyMoveComponent> move(entity.GetComponent<EnemyMoveComponent>()); move) {
        animation->onTryWalkVFX_R.Add(this, [bus, move] {
            if (EnemyMoveComponent* m = move.Get()) {
                bus->OnEnemyMovePlayWalkVFX_R.Raise(*m);
            }
        });
        animation->onTryWalkVFX_L.Add(this, [bus, move] {
            if (EnemyMoveComponent* m = move.Get()) {
                bus->OnEnemyMovePlayWalkVFX_L.Raise(*m);
            }
        });
    }
}

void EnemyAnimationSystem::OnPlayEnemyAnimationWalk(EnemyAnimationComponent& animation, float walkSpeed) {
    if (Platform::AnimationController* animator = animation.animator.Get()) {
        animator->SetFloat(EnemyAnimationComponent::Parameter_WalkSpeed, walkSpeed);
    }
}

// Deals no damage itself. The hit waits until the clip sends its attack event and OnAnimationEvent
// passes it on.
void EnemyAnimationSystem::OnPlayEnemyAnimationAttack(EnemyAnimationComponent& animation) {
    if (Platform::AnimationController* animator = animation.animator.Get()) {
        animator->SetTrigger(EnemyAnimationComponent::Parameter_Attack);
    }
}

} // namespace Tavrilo
