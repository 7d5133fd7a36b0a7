// GameData: the game's data asset that owns the progress in use. At start-up its record is replaced by
// the loaded document's record (the same object, shared), so the systems and the document in memory
// edit one set of records. The record types are reached as GameData::PlayerData, GameData::SaveData ...
#pragma once

#include <memory>
#include <utility>

#include "game/common/gamedata/SaveData.h"
#include "util/Assert.h"

namespace Tavrilo {

class GameData {
public:
    using SaveData = GameDataRecords::SaveData;
    using PlayerData = GameDataRecords::PlayerData;
    using TutorialData = GameDataRecords::TutorialData;
    using ResData = GameDataRecords::ResData;
    using UpgradeData = GameDataRecords::UpgradeData;
    using ResTransactorData = GameDataRecords::ResTransactorData;
    using ResCountData = GameDataRecords::ResCountData;
    using BuildingBuilderData = GameDataRecords::BuildingBuilderData;
    using QuestData = GameDataRecords::QuestData;
    using HealthData = GameDataRecords::HealthData;
    using ResConverterData = GameDataRecords::ResConverterData;
    using BranchActivatorData = GameDataRecords::BranchActivatorData;
    using ResDropData = GameDataRecords::ResDropData;

    // Authored fields. The debug ones are for authoring only; the game does not read them.
    template <class V> void Visit(V& v) {
        v("useDebugSaveData", useDebugSaveData);
        v("debugSaveData", *debugSaveData);
        v("isAutoSaveOnDestroy", isAutoSaveOnDestroy);
    }

    // The progress in use; never null.
    SaveData& Save() const { return *saveData; }
    const std::shared_ptr<SaveData>& SaveRecord() const { return saveData; }
    // Makes record the progress in use (shared with whoever else holds it).
    void Load(std::shared_ptr<SaveData> record) {
        MORVALT_ASSERT(record != nullptr,
                       "GameData::Load needs a record; use CreateNewSaveData for a new one");
        saveData = std::move(record);
    }
    // Makes a new, empty record the progress in use.
    void CreateNewSaveData() { saveData = std::make_shared<SaveData>(); }

    // Whether the game manager saves when the game scene ends.
    bool IsAutoSaveWhenDestroy() const { return isAutoSaveOnDestroy; }
    void SetIsAutoSaveWhenDestroy(bool save) { isAutoSaveOnDestroy = save; }

private:
    std::shared_ptr<SaveData> saveData = std::make_shared<SaveData>();
    bool useDebugSaveData = false;
    std::shared_ptr<SaveData> debugSaveData = std::make_shared<SaveData>();
    bool isAutoSaveOnDestroy = false;
};

} // namespace Tavrilo
