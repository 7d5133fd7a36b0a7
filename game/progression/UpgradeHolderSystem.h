// Sets up the upgrade holders: every level back to 0, the stored levels restored by upgrade id, then every
// upgrade's level applied, so the player's systems take their bonuses at spawn and the quests hear each
// level once. Stores the player's levels in the save document.
// Serves: OnSpawnedEntity
// Raises: OnSetSwingUpgradedAttackPower, OnSetSwingUpgradedGrabWeight, OnSetCloseAttackUpgradedAttackPower,
//         OnSetUpgradedHealth, OnQuest_Upgraded; asks GetPlayer
#pragma once

#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"

namespace Tavrilo {

class UpgradeHolderSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(UpgradeHolderSystem)

public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;

    // The save document's list of levels from Load on; an empty list of the system's own before.
    std::vector<GameData::UpgradeData>* saveDatas = &ownSaveDatas_;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);

    std::vector<GameData::UpgradeData> ownSaveDatas_;
};

} // namespace Tavrilo
