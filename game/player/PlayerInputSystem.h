// Turns the pad into the player's movement and swing: the pad showing starts both, each pad direction,
// turned by the camera's yaw, moves the player (and asks the swing to start again), the pad hiding stops
// both. The first player input registered is the player's; later ones are ignored until it is destroyed.
// Serves: OnSpawnedEntity, OnVirtualPadShowed, OnVirtualPadPos, OnVirtualPadHidden
// Raises: OnStartMoving, OnMove, OnStopMoving, OnStartSwinging, OnStopSwinging
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/player/PlayerInputComponent.h"
#include "platform/math/Vec2.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class PlayerInputSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(PlayerInputSystem)

public:
    Platform::Handle<PlayerInputComponent> component;

    void SetupEvents() override;

    // vector turned counter-clockwise by angleDegrees: (x cos a − y sin a, x sin a + y cos a).
    static Platform::Vec2 RotateVector(Platform::Vec2 vector, float angleDegrees);

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnVirtualPadShowed();
    void OnVirtualPadPos(Platform::Vec2 direction);
    void OnVirtualPadHidden();
};

} // namespace Tavrilo
