// Keeps one counter panel per changed item in the counter column of the first counter canvas: the coin's
// panel for the whole scene, the others taken from the pool on their item's first change and shown first,
// the oldest of them returned once more than maxPanelCount are shown. Answers where reward icons fly to.
// Serves: OnSpawnedEntity, OnSpawnAndUpdateResCountPanel, GetResCountFlyingIconTargetPos (published)
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity, OnRemovedEntity, OnInitializeResCountPanel,
//         OnUpdateResCountPanel
#pragma once

#include <cstdint>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/economy/ResCountUIComponent.h"

namespace Tavrilo {

class ResCountUISystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(ResCountUISystem)

public:
    void SetupEvents() override;

    // The first counter canvas registered; later ones are ignored.
    Platform::Handle<ResCountUIComponent> component;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSpawnAndUpdateResCountPanel(const ResItem& item, std::int32_t count);
    Platform::LayoutRect* GetResCountFlyingIconTargetPos();

    void SetUpCoinPanel(ResCountUIComponent& ui);
    // A new panel from the pool for item, first in the column; pushes the oldest out when there are too many.
    ResCountPanelComponent* SpawnPanel(ResCountUIComponent& ui, const ResItem& item);
    void RemoveOldestPanelOverTheLimit(ResCountUIComponent& ui);
};

} // namespace Tavrilo
