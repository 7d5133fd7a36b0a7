// The documents the save loop helper writes, numbered: save n holds n in its counters and a list whose
// length and contents follow n, so that a mix of two saves would show.
#pragma once

#include <cstdint>
#include <string>

#include "game/common/GameData.h"

inline void FillSaveLoopDocument(Tavrilo::GameData::SaveData& save, std::int32_t n) {
    save.playerData = Tavrilo::GameData::PlayerData(n, n);
    save.resDatas.clear();
    for (std::int32_t i = 0; i <= n % 40; ++i) {
        save.resDatas.emplace_back("item" + std::to_string(i) + std::string(64, 'x'), n);
    }
}
