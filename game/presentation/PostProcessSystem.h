// Blends the post-processing volume's depth-of-field focus distance and colour filter toward the in-game
// or the interface look over PostProcessState::DURATION, and switches the volume's costly effects off at the
// lowest quality level.
// Serves: OnSpawnedEntity, OnPostProcessToInGameState, OnPostProcessToInUIState, OnQualitySettingChanged
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/presentation/PostProcessComponent.h"
#include "game/presentation/QualityControllerComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class PostProcessSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(PostProcessSystem)

public:
    using State = PostProcessState;

    Platform::Handle<PostProcessComponent> component;

    void SetupEvents() override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnPostProcessToInGameState();
    void OnPostProcessToInUIState();
    void OnQualitySettingChanged(QualityControllerQuality quality);

    // Makes state current and starts its blend from the volume's present values.
    void SwitchTo(PostProcessComponent& post, State* state);
};

} // namespace Tavrilo
