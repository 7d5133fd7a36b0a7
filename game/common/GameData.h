// GameData: the game's data asset that owns the progress in use. At start-up its record is replaced by
// the loaded document's record (the same object, shared), so the systems and the document in memory
// edit one set of records. The record types are reached as GameData::PlayerData, GameData::SaveData ...
// The process owns the instance the game runs on; content authors its settings as the asset "gamedata",
// which the scene source copies onto it (TakeAuthoredSettings).
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "game/common/gamedata/SaveData.h"
#include "platform/reflect/Asset.h"
#include "util/Assert.h"

namespace Tavrilo {

class GameData final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "GameData";
    // The id content gives the authored settings.
    static constexpr std::string_view CONTENT_ID = "gamedata";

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

    // Takes the authored settings of the content's asset; the progress in use stays.
    void TakeAuthoredSettings(const GameData& authored) {
        isAutoSaveOnDestroy = authored.isAutoSaveOnDestroy;
    }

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
