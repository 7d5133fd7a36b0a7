// GameData::ResTransactorData: what a pay zone has been paid, one entry per price item.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/common/gamedata/ResCountData.h"

namespace Tavrilo::GameDataRecords {

class ResTransactorData {
public:
    ResTransactorData() = default;
    ResTransactorData(std::string transactorId, std::vector<ResCountData> paid)
        : id(std::move(transactorId)), resCountDatas(std::move(paid)) {}
    template <class V> void Visit(V& v) {
        v("id", id);
        v("resCountDatas", resCountDatas);
    }
    bool operator==(const ResTransactorData&) const = default;

    // The transactor's id.
    const std::string& ID() const { return id; }
    // The list itself: the transactor system empties and refills it when it saves.
    std::vector<ResCountData>& ResCountDatas() { return resCountDatas; }
    const std::vector<ResCountData>& ResCountDatas() const { return resCountDatas; }

private:
    std::string id;
    std::vector<ResCountData> resCountDatas;
};

} // namespace Tavrilo::GameDataRecords
