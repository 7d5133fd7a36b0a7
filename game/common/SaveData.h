// SaveData: the root of the save document, one object with the single key "gameSaveData". The record is
// shared with the game data asset (GameData::SaveRecord), so what the systems edit is what is written.
#pragma once

#include <memory>

#include "game/common/gamedata/SaveData.h"

namespace Tavrilo {

class SaveData {
public:
    template <class V> void Visit(V& v) { v("gameSaveData", *gameSaveData); }

    // Never null; a new SaveData holds a new, empty record.
    std::shared_ptr<GameDataRecords::SaveData> gameSaveData = std::make_shared<GameDataRecords::SaveData>();
};

} // namespace Tavrilo
