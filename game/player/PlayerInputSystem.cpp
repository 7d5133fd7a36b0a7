#include "game/player/PlayerInputSystem.h"

#include <cmath>

#include "framework/event/GameEvent.h"
#include "game/player/MoveComponent.h"
#include "game/player/PlayerInputComponent.h"
#include "game/swing/SwingComponent.h"
#include "platform/math/MathF.h"

namespace Tavrilo {

void PlayerInputSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PlayerInputSystem::OnSpawnedEntity>(this);
    gameEvent->OnVirtualPadShowed.Attach<&PlayerInputSystem::OnVirtualPadShowed>(this);
    gameEvent->OnVirtualPadPos.Attach<&PlayerInputSystem::OnVirtualPadPos>(this);
    gameEvent->OnVirtualPadHidden.Attach<&PlayerInputSystem::OnVirtualPadHidden>(this);
}

Platform::Vec2 PlayerInputSystem::RotateVector(Platform::Vec2 vector, float angleDegrees) {
    const float a = angleDegrees * Platform::Math::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

void PlayerInputSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (component != nullptr) {
        return;
    }
    auto* input = entity.GetComponent<PlayerInputComponent>();
    if (input == nullptr) {
        return;
    }
    component = input;
    component->ResetRuntimeData();
    component->moveComponent = entity.GetComponent<MoveComponent>();
    component->swingComponent = entity.GetComponent<SwingComponent>();
}

void PlayerInputSystem::OnVirtualPadShowed() {
    if (component == nullptr) {
        return;
    }
    component->isInputting = true;
    if (component->moveComponent != nullptr) {
        gameEvent->OnStartMoving.Raise(*component->moveComponent);
    }
    if (component->swingComponent != nullptr) {
        gameEvent->OnStartSwinging.Raise(*component->swingComponent);
    }
    component->OnStarted.Invoke();
}

void PlayerInputSystem::OnVirtualPadPos(Platform::Vec2 direction) {
    if (component == nullptr) {
        return;
    }
    if (component->moveComponent != nullptr) {
        gameEvent->OnMove.Raise(*component->moveComponent, RotateVector(direction, component->cameraAngle));
    }
    if (component->swingComponent != nullptr) {
        gameEvent->OnStartSwinging.Raise(*component->swingComponent);
    }
}

void PlayerInputSystem::OnVirtualPadHidden() {
    if (component == nullptr) {
        return;
    }
    component->isInputting = false;
    if (component->moveComponent != nullptr) {
        gameEvent->OnStopMoving.Raise(*component->moveComponent);
    }
    if (component->swingComponent != nullptr) {
        gameEvent->OnStopSwinging.Raise(*component->swingComponent);
    }
    component->OnStopped.Invoke();
}

} // namespace Tavrilo
