// Upgrade points in the world: while a shower is active, a holder with a collector walking into its volume
// opens the card of the shower's upgrade over the shower's point, and the same holder walking out closes it.
// A label shower on the same entity gives way to the card and to an active shower.
// Serves: OnSpawnedEntity, OnActivateUpgradeDotPoleShower
// Raises: OnSpawnUpgradeDotPole (query), OnRemoveUpgradeDotPole, OnStaticDotPoleShowerHide,
//         OnStaticDotPoleShowerShow
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/progression/UpgradeDotPoleShowerComponent.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class UpgradeDotPoleShowerSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(UpgradeDotPoleShowerSystem)

public:
    void SetupEvents() override;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnActivateUpgradeDotPoleShower(UpgradeDotPoleShowerComponent& shower);

    void OnEnter(UpgradeDotPoleShowerComponent& shower, Platform::Collider& other);
    void OnExit(UpgradeDotPoleShowerComponent& shower, Platform::Collider& other);
    void Show(UpgradeDotPoleShowerComponent& shower, UpgradeHolderComponent::UpgradeRuntime& runtime,
              UpgradeHolderComponent& holder, ResCollectorComponent& collector);
    void Hide(UpgradeDotPoleShowerComponent& shower);
};

} // namespace Tavrilo
