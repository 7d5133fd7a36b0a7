// Plays the camera rig's effects: three strengths of screen shake and the upgrade celebration (a particle
// burst, the overlay's scale and fade and a field-of-view beat). A new effect ends the running one first,
// so effects never overlap and each leaves the rig and the field of view as it found them.
// Serves: OnSpawnedEntity, OnPlayCameraVFXUpgrade, OnPlayCameraVFXShakeBig, OnPlayCameraVFXShakeSmall,
//         OnPlayCameraVFXShakeGiantStep
// Raises: OnDelayInvoke
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/presentation/CameraVFXAnimationState.h"
#include "game/presentation/CameraVFXComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class CameraVFXSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(CameraVFXSystem)

public:
    using AnimationState = CameraVFXAnimationState;

    Platform::Handle<CameraVFXComponent> component;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnPlayCameraVFXUpgrade();
    void OnPlayCameraVFXShakeBig();
    void OnPlayCameraVFXShakeSmall();
    void OnPlayCameraVFXShakeGiantStep();

    void Shake(const ShakeProperties& shake);
    // Finishes the running effect, then runs state; its end clears the component's current state.
    void Start(CameraVFXComponent& vfx, std::shared_ptr<AnimationState> state);
    Platform::Camera* MainCamera() const;
};

} // namespace Tavrilo
