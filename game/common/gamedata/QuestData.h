// GameData::QuestData: the progress of one quest and whether its reward has been paid.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tavrilo::GameDataRecords {

class QuestData {
public:
    QuestData() = default;
    QuestData(std::string questId, std::int32_t counted, bool rewardApplied)
        : id(std::move(questId)), currentCount(counted), isRewardApplied(rewardApplied) {}
    template <class V> void Visit(V& v) {
        v("id", id);
        v("currentCount", currentCount);
        v("isRewardApplied", isRewardApplied);
    }
    bool operator==(const QuestData&) const = default;

    // The quest's id.
    const std::string& ID() const { return id; }
    std::int32_t CurrentCount() const { return currentCount; }
    bool IsRewardApplied() const { return isRewardApplied; }

private:
    std::string id;
    std::int32_t currentCount = 0;
    bool isRewardApplied = false;
};

} // namespace Tavrilo::GameDataRecords
