/*
 * Hands the bonuses of one upgrade level to the entity that holds the upgrade, and checks the
 * level table. ApplyLevel picks the row for the level and raises one bus event per matching
 * component, so it never writes to the components itself. Validate goes through the same rows and
 * then passes them to the check shared by upgrades.
 */
#include "game/progression/Upgrade_Swing.h"

#include "framework/event/GameEvent.h"
#include "game/combat/HealthComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/swing/SwingComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "platform/reflect/FieldChecks.h"

namespace Tavrilo {

void Upgrade_Swing::ApplyLevel(UpgradeHolderComponent& holder, std::int32_t level,
                               Kelbrin::GameEvent& bus) const {
    const Level_Swing& row = Row(level);
    Kelbrin::Entity& entity = *holder.owner;
    // Each component is optional: an entity without one misses that bonus and still gets the
    // others.
    if (SwingComponent* swing = entity.GetComponent<SwingComponent>()) {
        bus.OnSetSwingUpgradedAttackPower.Raise(*swing, row.attackPowerIncrement);
    }
    if (SwingGrabComponent* grab = entity.GetComponent<SwingGrabComponent>()) {
        bus.OnSetSwingUpgradedGrabWeight.Raise(*grab, row.grabWeightIncrement);
    }
    if (HealthComponent* health = entity.GetComponent<HealthComponent>()) {
        bus.OnSetUpgradedHealth.Raise(*health, row.healthIncrement);
    }
}

void Upgrade_Swing::Validate(Platform::FieldIssues& issues) {
    std::vector<Level*> rows;
    for (std::size_t i = 0; i < levels_Swing.size(); ++i) {
        Level_Swing& row = levels_Swing[i];
        // The pointers stay valid because nothing resizes levels_Swing before ValidateCommon has
        // used them.
        rows.push_back(&row);
        const std::string path = Platform::IndexedPath("levels_Swing", i) + ".";
        Platform::RequireNotNegative(row.attackPowerIncrement, 0, path + "attackPowerIncrement", issues);
        Platform::RequireNotNegative(row.grabWeightIncrement, 0, path + "grabWeightIncrement", issues);
        Platform::RequireNotNegative(row.healthIncrement, 0, path + "healthIncrement", issues);
    }
    ValidateCommon("levels_Swing", rows, issues);
}

} // namespace Tavrilo
