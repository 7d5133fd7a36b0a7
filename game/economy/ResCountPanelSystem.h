// Drives the resource counters: binds a panel to an item, shows an amount in its compact form (1.5K, 2.0M)
// and pulses the panel at every change.
// Serves: OnSpawnedEntity, OnInitializeResCountPanel, OnUpdateResCountPanel
// Raises: nothing
#pragma once

#include <cstdint>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/economy/ResCountPanelComponent.h"

namespace Tavrilo {

class ResCountPanelSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(ResCountPanelSystem)

public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnInitializeResCountPanel(ResCountPanelComponent& panel, const ResItem& item);
    void OnUpdateResCountPanel(ResCountPanelComponent& panel, std::int32_t count);
};

} // namespace Tavrilo
