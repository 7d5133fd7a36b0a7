/*
 * Turns a requested level into applied bonuses and checks the level table. TryApplyUpgrade tests
 * the range and asks the bus about the costs, then joins the unconditional path in
 * ApplyUpgradeModule. That path clamps the level, has the subclass send its bonuses through
 * ApplyLevel and then reports to the quests.
 */
#include "game/progression/Upgrade.h"

#include <algorithm>
#include <string>

#include "framework/event/GameEvent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "platform/reflect/FieldChecks.h"

namespace Tavrilo {

std::int32_t Upgrade::ClampLevel(std::int32_t level) const {
    // With three rows, 7 becomes 2 and -1 becomes 0. An empty table gives highest = -1; the inner
    // max lifts it to 0, as std::clamp needs an upper bound not below the lower one.
    const auto highest = static_cast<std::int32_t>(LevelCount()) - 1;
    return std::clamp(level, 0, std::max(highest, 0));
}

bool Upgrade::TryApplyUpgrade(UpgradeHolderComponent& holder, std::int32_t level,
                              Kelbrin::GameEvent& bus) const {
    ResCollectorComponent* collector = holder.owner->GetComponent<ResCollectorComponent>();
    // The range test must precede CostsOf, which takes only levels within the table. An empty
    // table fails every level here, since 0 > -1.
    if (collector == nullptr || level < 0 || IsAboveLevelMax(level) ||
        !bus.DoesCollectorHaveItem.HasAnswerer()) {
        return false;
    }
    // A copy, so the query cannot alter the asset's own row.
    std::vector<ResCount> costs = CostsOf(level);
    if (!bus.DoesCollectorHaveItem.Raise(*collector, costs)) {
        return false;
    }
    ApplyUpgradeModule(holder, level, bus);
    return true;
}

void Upgrade::ApplyUpgradeModule(UpgradeHolderComponent& holder, std::int32_t level,
                                 Kelbrin::GameEvent& bus) const {
    if (LevelCount() == 0) {
        return;
    }
    const std::int32_t clamped = ClampLevel(level);
    ApplyLevel(holder, clamped, bus);
    // The quests only compare the asset's identity; the bus field takes it by plain reference.
    bus.OnQuest_Upgraded.Raise(const_cast<Upgrade&>(*this), clamped);
}

void Upgrade::ValidateCommon(std::string_view table, const std::vector<Level*>& rows,
                             Platform::FieldIssues& issues) const {
    Platform::CheckNamed(id, "id", issues);
    if (rows.empty()) {
        issues.push_back({std::string(table), "needs at least one level"});
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The rows are reached through non-const pointers, so the repair of a negative count
        // changes the table itself although this method is const.
        std::vector<ResCount>& costs = rows[row]->costs;
        for (std::size_t i = 0; i < costs.size(); ++i) {
            const std::string path =
                Platform::IndexedPath(table, row) + "." + Platform::IndexedPath("costs", i);
            if (!costs[i].item) {
                issues.push_back({path + ".item", "is empty"});
            }
            Platform::RequireNotNegative(costs[i].count, 0, path + ".count", issues);
        }
    }
}

} // namespace Tavrilo
