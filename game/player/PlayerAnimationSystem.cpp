/*
 * Translates bus events into calls on the animation controller held by the component that each
 * event carries. The system keeps no animation state of its own: walk, swing and close attack are
 * written as controller parameters, while release and jump swing start a state directly. Every
 * handler does nothing when the component has no controller.
 */
#include "game/player/PlayerAnimationSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/player/PlayerAnimationComponent.h"

namespace Tavrilo {

void PlayerAnimationSystem::SetupEvents() {
    Kelbrin::GameEvent& bus = *gameEvent;
    bus.OnSpawnedEntity.Attach<&PlayerAnimationSystem::OnSpawnedEntity>(this);
    bus.OnPlayerAnimationWalk.Attach<&PlayerAnimationSystem::OnPlayerAnimationWalk>(this);
    bus.OnPlayerAnimationCloseAttack.Attach<&PlayerAnimationSystem::OnPlayerAnimationCloseAttack>(this);
    bus.OnStopPlayerAnimationCloseAttack.Attach<&PlayerAnimationSystem::OnStopPlayerAnimationCloseAttack>(
        this);
    bus.OnPlayerAnimationSwing.Attach<&PlayerAnimationSystem::OnPlayerAnimationSwing>(this);
    bus.OnPlayerAnimationRelease.Attach<&PlayerAnimationSystem::OnPlayerAnimationRelease>(this);
    bus.OnPlayerAnimationJumpSwing.Attach<&PlayerAnimationSystem::OnPlayerAnimationJumpSwing>(this);
}

void PlayerAnimationSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    // The reset also looks up the animator when none was authored, so it has to precede the
    // animation events for this entity.
    Kelbrin::ResetSpawned<PlayerAnimationComponent>(entity);
}

// MoveSystem supplies its ramp here, 0 to 1, on each physics step of an active mover. At an
// acceleration of 1 it climbs to 1 in one second and falls back in about a sixth of a second.
void PlayerAnimationSystem::OnPlayerAnimationWalk(PlayerAnimationComponent& component, float walkRatio) {
    if (Platform::AnimationController* animator = component.animator.Get()) {
        animator->SetFloat(PlayerAnimationComponent::Parameter_WalkSpeed, walkRatio);
    }
}

// The flag stays set until the stop event clears it, so the two events work as a pair.
void PlayerAnimationSystem::OnPlayerAnimationCloseAttack(PlayerAnimationComponent& component) {
    if (Platform::AnimationController* animator = component.animator.Get()) {
        animator->SetBool(PlayerAnimationComponent::Parameter_CloseAttack, true);
    }
}

void PlayerAnimationSystem::OnStopPlayerAnimationCloseAttack(PlayerAnimationComponent& component) {
    if (Platform::AnimationController* animator = component.animator.Get()) {
        animator->SetBool(PlayerAnimationComponent::Parameter_CloseAttack, false);
    }
}

void PlayerAnimationSystem::OnPlayerAnimationSwing(PlayerAnimationComponent& component, float swingRatio) {
    if (Platform::AnimationController* animator = component.animator.Get()) {
        animator->SetFloat(PlayerAnimationComponent::Parameter_SwingRatio, swingRatio);
    }
}

// Played by state identifier on layer 0, with no parameter to clear afterwards.
void PlayerAnimationSystem::OnPlayerAnimationRelease(PlayerAnimationComponent& component) {
    if (Platform::AnimationController* animator = component.animator.Get()) {
        animator->Play(PlayerAnimationComponent::Animation_Release, 0, 0.0f);
    }
}

void PlayerAnimationSystem::OnPlayerAnimationJumpSwing(PlayerAnimationComponent& component) {
    if (Platform::AnimationController* animator = component.animator.Get()) {
        animator->Play(PlayerAnimationComponent::Animation_JumpSwing, 0, 0.0f);
    }
}

} // namespace Tavrilo
