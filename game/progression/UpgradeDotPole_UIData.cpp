/*
 * Turns an upgrade and a level into plain display values, without changing the holder or the
 * upgrade. GetUIData clamps the level once and uses the result for everything: the stat lines come
 * from that row, the costs from the row after it. DescsOf picks the stat lines by the upgrade's
 * concrete type and adds each row's bonus to the base value on the holder's entity.
 */
#include "game/progression/UpgradeDotPole_UIData.h"

#include "game/combat/CloseAttackComponent.h"
#include "game/progression/Upgrade_CloseAttack.h"
#include "game/progression/Upgrade_Swing.h"
#include "game/swing/SwingComponent.h"
#include "game/swing/SwingGrabComponent.h"

namespace Tavrilo {

namespace {

// The close attack's base power, or 0 while the component carries none.
template <class C> std::int32_t BaseAttackPowerOf(const C* closeAttack) {
    // The check is made at compile time and depends on C, so this builds whether or not the
    // component type has such a field.
    if constexpr (requires { closeAttack->baseAttackPower; }) {
        return closeAttack != nullptr ? closeAttack->baseAttackPower : 0;
    } else {
        return 0;
    }
}

// An upgrade of another type yields no lines. Row indexes the table, so the caller must make sure
// it is not empty. With a base of 10 and a row bonus of 5, the ATK line shows 15; a missing
// component counts as base 0.
std::vector<UpgradeDotPole_UIData_Desc> DescsOf(const Upgrade& upgrade, std::int32_t level,
                                                const Kelbrin::Entity& entity) {
    std::vector<UpgradeDotPole_UIData_Desc> descs;
    if (const auto* closeAttack = dynamic_cast<const Upgrade_CloseAttack*>(&upgrade)) {
        const std::int32_t base = BaseAttackPowerOf(entity.GetComponent<CloseAttackComponent>());
        descs.emplace_back("ATK", std::to_string(base + closeAttack->Row(level).attackPowerIncrement));
    } else if (const auto* swing = dynamic_cast<const Upgrade_Swing*>(&upgrade)) {
        const SwingComponent* swingComponent = entity.GetComponent<SwingComponent>();
        const SwingGrabComponent* grab = entity.GetComponent<SwingGrabComponent>();
        const Upgrade_Swing::Level_Swing& row = swing->Row(level);
        descs.emplace_back("ATK",
                           std::to_string((swingComponent != nullptr ? swingComponent->baseAttackPower : 0) +
                                          row.attackPowerIncrement));
        descs.emplace_back(
            "GRAB", std::to_string((grab != nullptr ? grab->baseGrabWeight : 0) + row.grabWeightIncrement) +
                        "<size=75%>kg</size>");
    }
    return descs;
}

} // namespace

UpgradeDotPole_UIData UpgradeDotePole_UIData_Utilty::GetUIData(const Upgrade& upgrade, std::int32_t level,
                                                               const std::vector<ResCount>& carried,
                                                               const UpgradeHolderComponent& holder) {
    const std::int32_t clamped = upgrade.ClampLevel(level);
    // The last row is the maximum: in a table of 5 rows, level 4 gives 4 + 1 == 5.
    const bool isLevelMax = static_cast<std::int32_t>(upgrade.LevelCount()) == clamped + 1;
    std::vector<UpgradeDotPole_UIData_ResCount> costs;
    // The last row has no successor and an empty table has no rows, so in both cases the costs
    // stay empty.
    if (!isLevelMax && upgrade.LevelCount() > 0) {
        for (const ResCount& cost : upgrade.CostsOf(clamped + 1)) {
            const ResCount* held = nullptr;
            for (const ResCount& entry : carried) {
                if (entry.item == cost.item) {
                    held = &entry;
                    break;
                }
            }
            // An item that is not carried at all counts as not enough; carrying 8 of a needed 10
            // does too, while exactly 10 suffices.
            costs.emplace_back(cost.item ? cost.item->Icon() : nullptr, cost.count,
                               held != nullptr && held->count >= cost.count);
        }
    }
    std::vector<UpgradeDotPole_UIData_Desc> descs = upgrade.LevelCount() > 0
                                                        ? DescsOf(upgrade, clamped, *holder.owner)
                                                        : std::vector<UpgradeDotPole_UIData_Desc>{};
    return {isLevelMax, clamped, upgrade.Icon(), std::move(costs), std::move(descs)};
}

} // namespace Tavrilo
