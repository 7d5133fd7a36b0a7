// Shows the pop-up panels and runs their animation: each panel fades, scales and rises along its curves for
// its duration, then goes back to the pool. Panels never wait for each other.
// Serves: OnSpawnedEntity, OnInitializePopUpPanel, OnInitializePopUpPanel_Special
// Raises: OnRemovedEntity
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/presentation/PopUpPanelComponent.h"
#include "game/presentation/PopUpPanelComponent_Special.h"
#include "game/presentation/PopUpParameter.h"

namespace Tavrilo {

class PopUpPanelSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(PopUpPanelSystem)

public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // The panel's look at normalised time r: alpha, scale and rise from its curves.
    static void ApplyAnimation(PopUpPanelComponent& panel, float r);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnInitializePopUpPanel(PopUpPanelComponent& panel, PopUpParameter& parameter);
    void OnInitializePopUpPanel_Special(PopUpPanelComponent_Special& panel,
                                        PopUpParameter_Special& parameter);

    void Advance(PopUpPanelComponent& panel, float deltaTime);
};

} // namespace Tavrilo
