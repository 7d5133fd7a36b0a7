// GameData::UpgradeData: the level bought of one upgrade.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tavrilo::GameDataRecords {

// Pairs an upgrade's id with its level. A default record has an empty id and level 0, which a
// visitor can then fill in.
class UpgradeData {
public:
    UpgradeData() = default;
    UpgradeData(std::string upgradeId, std::int32_t bought) : id(std::move(upgradeId)), level(bought) {}
    template <class V> void Visit(V& v) {
        v("id", id);
        v("level", level);
    }
    bool operator==(const UpgradeData&) const = default;

    // The upgrade's id.
    const std::string& ID() const { return id; }
    std::int32_t Level() const { return level; }
    // Sets the level rather than adding to it: SetLevel(3) on level 2 gives 3, not 5.
    void SetLevel(std::int32_t newLevel) { level = newLevel; }

private:
    std::string id;
    std::int32_t level = 0;
};

} // namespace Tavrilo::GameDataRecords
