// Moves the camera rig after the player each physics step: the rig covers followSpeed of the way from
// the main camera's position to the player's position plus the offset. The first rig registered is the
// rig until it is destroyed; the player becomes its target when registered after it, or at game start.
// Serves: OnSpawnedEntity
// Raises: GetPlayer (query)
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/player/CameraComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class CameraSystem final : public Kelbrin::AGameSystem, public Kelbrin::IFixedUpdateSystem {
    KELBRIN_SYSTEM(CameraSystem)

public:
    Platform::Handle<CameraComponent> component;

    void SetupEvents() override;
    void StartGame() override;
    void OnFixedUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
};

} // namespace Tavrilo
