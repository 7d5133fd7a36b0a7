// Upgrade_CloseAttack: the hand weapon's upgrade; each level sets the close attack's power bonus and the
// health bonus.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/progression/Upgrade.h"

namespace Tavrilo {

class Upgrade_CloseAttack final : public Upgrade {
public:
    static constexpr std::string_view TYPE_NAME = "Upgrade_CloseAttack";

    struct Level_CloseAttack : Level {
        std::int32_t attackPowerIncrement = 1;
        std::int32_t healthIncrement = 20;

        std::int32_t AttackPowerIncrement() const { return attackPowerIncrement; }
        std::int32_t HealthIncrement() const { return healthIncrement; }

        template <class V> void Visit(V& v) {
            v("costs", costs);
            v("attackPowerIncrement", attackPowerIncrement);
            v("healthIncrement", healthIncrement);
        }
    };

    std::vector<Level_CloseAttack> levels_AttackPower;

    const std::vector<Level_CloseAttack>& Levels_AttackPower() const { return levels_AttackPower; }
    // The clamped row of level; the table must not be empty.
    const Level_CloseAttack& Row(std::int32_t level) const {
        return levels_AttackPower[static_cast<std::size_t>(ClampLevel(level))];
    }

    std::size_t LevelCount() const override { return levels_AttackPower.size(); }
    const std::vector<ResCount>& CostsOf(std::int32_t level) const override { return Row(level).costs; }

    template <class V> void Visit(V& v) {
        v("id", id);
        v("icon", icon);
        v("levels_AttackPower", levels_AttackPower);
    }
    // Reports an unnamed id, an empty table and negative counts and bonuses.
    void Validate(Platform::FieldIssues& issues);

protected:
    void ApplyLevel(UpgradeHolderComponent& holder, std::int32_t level,
                    Kelbrin::GameEvent& bus) const override;
};

} // namespace Tavrilo
