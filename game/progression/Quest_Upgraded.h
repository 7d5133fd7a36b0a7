// Quest_Upgraded: the quest that counts every report of one upgrade, whatever its level; its arrow points at
// the nearest building of the kind that offers the upgrade.
#pragma once

#include <string_view>

#include "game/progression/BuildingTag.h"
#include "game/progression/Quest.h"
#include "game/progression/Upgrade.h"

namespace Tavrilo {

class Quest_Upgraded final : public Quest {
public:
    static constexpr std::string_view TYPE_NAME = "Quest_Upgraded";

    Platform::AssetRef<Upgrade> upgrade;
    Platform::AssetRef<BuildingTag> buildingThatCanUpgrade;

    void SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const override;
    void SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const override;

    template <class V> void Visit(V& v) {
        VisitQuest(v);
        v("upgrade", upgrade);
        v("buildingThatCanUpgrade", buildingThatCanUpgrade);
    }
    void Validate(Platform::FieldIssues& issues) { ValidateQuest(issues); }
};

} // namespace Tavrilo
