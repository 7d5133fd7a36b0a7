// The upgrade cards: opening fills a card with the upgrade's level, stats and next costs and shows it over
// its world point; closing hides it and, half a second later, hands it back; every frame each open card
// follows its point. The button takes the next level when the collector carries its costs: the costs are
// taken, the card redrawn and beaten, and the upgrade is celebrated.
// Serves: OnSpawnedEntity, OnInitializeUpgradeDotPole, OnDeinitializeUpgradeDotPole
// Raises: OnDecreaseCollectorItem, OnPlayCameraVFXUpgrade, onVibrate, OnAnalytics_Event_Upgraded,
//         OnDelayInvoke, OnRemoveInvoke, and the bonus fields through the upgrade
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/event/GameEventTypes.h"
#include "framework/systems/AGameSystem.h"
#include "game/progression/UpgradeDotPoleComponent.h"
#include "game/progression/UpgradeDotPoleSpawnParameter.h"
#include "game/progression/UpgradeDotPole_UIData.h"

namespace Tavrilo {

class UpgradeDotPoleSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(UpgradeDotPoleSystem)

public:
    // How long the hide animation runs before a closed card is handed back, in seconds.
    static constexpr float HIDE_DURATION = 0.5f;
    static constexpr const char* LEVEL_MAX_TEXT = "LVL MAX";

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // Presses the card's button as a tap on it does.
    void PressButton(UpgradeDotPoleComponent& card, const UpgradeDotPoleSpawnParameter& parameter);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnInitializeUpgradeDotPole(UpgradeDotPoleComponent& card, UpgradeDotPoleSpawnParameter& parameter);
    void OnDeinitializeUpgradeDotPole(UpgradeDotPoleComponent& card, const Kelbrin::Callback& onHidden);

    void UpdateCard(UpgradeDotPoleComponent& card, const UpgradeDotPoleSpawnParameter& parameter);
    // The stat and cost panels, made anew under their parents.
    void FillDescPanels(UpgradeDotPoleComponent& card, const UpgradeDotPole_UIData& data) const;
    void FillCostPanels(UpgradeDotPoleComponent& card, const UpgradeDotPole_UIData& data) const;
    void Place(UpgradeDotPoleComponent& card) const;
    void DestroyChildren(Platform::LayoutRect* parent) const;
};

} // namespace Tavrilo
