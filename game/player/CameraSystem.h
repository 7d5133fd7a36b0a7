// Moves the camera rig after the player each physics step: the rig covers followSpeed of the way from
// the main camera's position to the player's position plus the offset. The first rig registered is the
// rig; the player becomes its target when registered after it, or at game start.
// Serves: OnSpawnedEntity
// Raises: GetPlayer (query)
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

class CameraComponent;

class CameraSystem final : public Kelbrin::AGameSystem, public Kelbrin::IFixedUpdateSystem {
    KELBRIN_SYSTEM(CameraSystem)

public:
    CameraComponent* component = nullptr;

    void SetupEvents() override;
    void StartGame() override;
    void OnFixedUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
};

} // namespace Tavrilo
