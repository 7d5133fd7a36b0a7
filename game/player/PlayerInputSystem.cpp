/*
 * Links the pad's events to the one registered player input, and through it to the move and swing
 * components on the same entity. OnSpawnedEntity has to come first: it fills the handle and looks
 * both components up once, and until then the pad handlers return without raising anything.
 * Showing the pad sets isInputting and raises the start events, hiding it clears the flag and
 * raises the stop events, and directions in between are turned into world space.
 */
#include "game/player/PlayerInputSystem.h"

#include <cmath>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/player/MoveComponent.h"
#include "game/swing/SwingComponent.h"
#include "platform/math/MathF.h"

namespace Tavrilo {

void PlayerInputSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PlayerInputSystem::OnSpawnedEntity>(this);
    gameEvent->OnVirtualPadShowed.Attach<&PlayerInputSystem::OnVirtualPadShowed>(this);
    gameEvent->OnVirtualPadPos.Attach<&PlayerInputSystem::OnVirtualPadPos>(this);
    gameEvent->OnVirtualPadHidden.Attach<&PlayerInputSystem::OnVirtualPadHidden>(this);
}

// With the default 45 degrees, pad up (0, 1) becomes about (-0.71, 0.71). The length is kept, so a
// half-pushed pad stays half-pushed and (0, 0) stays (0, 0).
Platform::Vec2 PlayerInputSystem::RotateVector(Platform::Vec2 vector, float angleDegrees) {
    const float a = angleDegrees * Platform::Math::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

void PlayerInputSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (PlayerInputComponent* input = Kelbrin::TakeFirstSpawned(component, entity)) {
        input->moveComponent = entity.GetComponent<MoveComponent>();
        input->swingComponent = entity.GetComponent<SwingComponent>();
    }
}

void PlayerInputSystem::OnVirtualPadShowed() {
    PlayerInputComponent* input = component.Get();
    if (input == nullptr) {
        return;
    }
    // Set before the events go out, so handlers that read the flag already see the finger as down.
    input->isInputting = true;
    if (input->moveComponent != nullptr) {
        gameEvent->OnStartMoving.Raise(*input->moveComponent);
    }
    if (input->swingComponent != nullptr) {
        gameEvent->OnStartSwinging.Raise(*input->swingComponent);
    }
    input->OnStarted.Invoke();
}

void PlayerInputSystem::OnVirtualPadPos(Platform::Vec2 direction) {
    const PlayerInputComponent* input = component.Get();
    if (input == nullptr) {
        return;
    }
    if (input->moveComponent != nullptr) {
        gameEvent->OnMove.Raise(*input->moveComponent, RotateVector(direction, input->cameraAngle));
    }
    // Raised again with each direction, so handlers of OnStartSwinging must accept repeated starts
    // within one press.
    if (input->swingComponent != nullptr) {
        gameEvent->OnStartSwinging.Raise(*input->swingComponent);
    }
}

void PlayerInputSystem::OnVirtualPadHidden() {
    PlayerInputComponent* input = component.Get();
    if (input == nullptr) {
        return;
    }
    input->isInputting = false;
    if (input->moveComponent != nullptr) {
        gameEvent->OnStopMoving.Raise(*input->moveComponent);
    }
    if (input->swingComponent != nullptr) {
        gameEvent->OnStopSwinging.Raise(*input->swingComponent);
    }
    input->OnStopped.Invoke();
}

} // namespace Tavrilo
