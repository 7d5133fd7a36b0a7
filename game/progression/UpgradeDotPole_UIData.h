// What an upgrade card shows, worked out from the upgrade, its level, the carried items and the holder: the
// level (or the maximum), the icon, a stat line per bonus of the current level, and the costs of the next
// level with whether each is carried.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/ResCount.h"
#include "game/progression/Upgrade.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "platform/render/Sprite.h"

namespace Tavrilo {

struct UpgradeDotPole_UIData_Desc {
    UpgradeDotPole_UIData_Desc(std::string descName, std::string value)
        : DescName(std::move(descName)), Value(std::move(value)) {}

    std::string DescName;
    std::string Value;
};

struct UpgradeDotPole_UIData_ResCount {
    UpgradeDotPole_UIData_ResCount(const Platform::Sprite* icon, std::int32_t count, bool isEnough)
        : Icon(icon), Count(count), IsEnough(isEnough) {}

    const Platform::Sprite* Icon;
    std::int32_t Count;
    bool IsEnough;
};

struct UpgradeDotPole_UIData {
    UpgradeDotPole_UIData(bool isLevelMax, std::int32_t level, const Platform::Sprite* icon,
                          std::vector<UpgradeDotPole_UIData_ResCount> costs,
                          std::vector<UpgradeDotPole_UIData_Desc> descs)
        : IsLevelMax(isLevelMax), Level(level), Icon(icon), Costs(std::move(costs)), Descs(std::move(descs)) {
    }

    bool IsLevelMax;
    std::int32_t Level;
    const Platform::Sprite* Icon;
    std::vector<UpgradeDotPole_UIData_ResCount> Costs;
    std::vector<UpgradeDotPole_UIData_Desc> Descs;

    // The level as the card reads it: the starting level is LVL 1.
    std::int32_t DisplayLevel() const { return Level + 1; }
};

class UpgradeDotePole_UIData_Utilty {
public:
    // The card content of upgrade at level (clamped into its table) for a holder carrying carried.
    static UpgradeDotPole_UIData GetUIData(const Upgrade& upgrade, std::int32_t level,
                                           const std::vector<ResCount>& carried,
                                           const UpgradeHolderComponent& holder);
};

} // namespace Tavrilo
