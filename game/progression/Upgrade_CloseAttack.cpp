/*
 * Applies and checks the levels of the close attack upgrade. A row holds the full bonus of its
 * level, not the step from the one before, so applying a level raises that row's values as they
 * stand.
 */
#include "game/progression/Upgrade_CloseAttack.h"

#include "framework/event/GameEvent.h"
#include "game/combat/CloseAttackComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "platform/reflect/FieldChecks.h"

namespace Tavrilo {

void Upgrade_CloseAttack::ApplyLevel(UpgradeHolderComponent& holder, std::int32_t level,
                                     Kelbrin::GameEvent& bus) const {
    const Level_CloseAttack& row = Row(level);
    Kelbrin::Entity& entity = *holder.owner;
    // Each bonus depends on its own component, so an entity with only one of the two still gets
    // that one.
    if (CloseAttackComponent* closeAttack = entity.GetComponent<CloseAttackComponent>()) {
        bus.OnSetCloseAttackUpgradedAttackPower.Raise(*closeAttack, row.attackPowerIncrement);
    }
    if (HealthComponent* health = entity.GetComponent<HealthComponent>()) {
        bus.OnSetUpgradedHealth.Raise(*health, row.healthIncrement);
    }
}

void Upgrade_CloseAttack::Validate(Platform::FieldIssues& issues) {
    std::vector<Level*> rows;
    for (std::size_t i = 0; i < levels_AttackPower.size(); ++i) {
        Level_CloseAttack& row = levels_AttackPower[i];
        // Pointers to the shared Level part let ValidateCommon check rows of this derived type;
        // they stay valid because the table is not resized here.
        rows.push_back(&row);
        const std::string path = Platform::IndexedPath("levels_AttackPower", i) + ".";
        Platform::RequireNotNegative(row.attackPowerIncrement, 0, path + "attackPowerIncrement", issues);
        Platform::RequireNotNegative(row.healthIncrement, 0, path + "healthIncrement", issues);
    }
    ValidateCommon("levels_AttackPower", rows, issues);
}

} // namespace Tavrilo
