// GameData::SaveData: all progress of a player, the value of "gameSaveData" in the save document. The
// systems that persist state keep references to their lists from Load and edit them in place; a list
// holds at most one record per id, in the order its owner wrote them.
#pragma once

#include <vector>

#include "game/common/gamedata/BranchActivatorData.h"
#include "game/common/gamedata/BuildingBuilderData.h"
#include "game/common/gamedata/HealthData.h"
#include "game/common/gamedata/PlayerData.h"
#include "game/common/gamedata/QuestData.h"
#include "game/common/gamedata/ResConverterData.h"
#include "game/common/gamedata/ResData.h"
#include "game/common/gamedata/ResDropData.h"
#include "game/common/gamedata/ResTransactorData.h"
#include "game/common/gamedata/TutorialData.h"
#include "game/common/gamedata/UpgradeData.h"

namespace Tavrilo::GameDataRecords {

class SaveData {
public:
    // Document order.
    template <class V> void Visit(V& v) {
        v("playerData", playerData);
        v("tutorialData", tutorialData);
        v("resDatas", resDatas);
        v("upgradeDatas", upgradeDatas);
        v("resTransactorDatas", resTransactorDatas);
        v("buildingBuilderDatas", buildingBuilderDatas);
        v("questDatas", questDatas);
        v("healthDatas", healthDatas);
        v("resConverterDatas", resConverterDatas);
        v("branchActivatorDatas", branchActivatorDatas);
        v("resDropDatas", resDropDatas);
    }
    bool operator==(const SaveData&) const = default;

    PlayerData playerData;
    TutorialData tutorialData;
    std::vector<ResData> resDatas;
    std::vector<UpgradeData> upgradeDatas;
    std::vector<ResTransactorData> resTransactorDatas;
    std::vector<BuildingBuilderData> buildingBuilderDatas;
    std::vector<QuestData> questDatas;
    std::vector<HealthData> healthDatas;
    std::vector<ResConverterData> resConverterDatas;
    std::vector<BranchActivatorData> branchActivatorDatas;
    std::vector<ResDropData> resDropDatas;
};

} // namespace Tavrilo::GameDataRecords
