// Upgrade_Swing: the rope's upgrade; each level sets the swing's attack power bonus, the grab's weight bonus
// and the health bonus.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/progression/Upgrade.h"

namespace Tavrilo {

class Upgrade_Swing final : public Upgrade {
public:
    static constexpr std::string_view TYPE_NAME = "Upgrade_Swing";

    struct Level_Swing : Level {
        std::int32_t attackPowerIncrement = 1;
        std::int32_t grabWeightIncrement = 1;
        std::int32_t healthIncrement = 20;

        std::int32_t AttackPowerIncrement() const { return attackPowerIncrement; }
        std::int32_t GrabWeightIncrement() const { return grabWeightIncrement; }
        std::int32_t HealthIncrement() const { return healthIncrement; }

        template <class V> void Visit(V& v) {
            v("costs", costs);
            v("attackPowerIncrement", attackPowerIncrement);
            v("grabWeightIncrement", grabWeightIncrement);
            v("healthIncrement", healthIncrement);
        }
    };

    std::vector<Level_Swing> levels_Swing;

    const std::vector<Level_Swing>& Levels_Swing() const { return levels_Swing; }
    // The clamped row of level; the table must not be empty.
    const Level_Swing& Row(std::int32_t level) const {
        return levels_Swing[static_cast<std::size_t>(ClampLevel(level))];
    }

    std::size_t LevelCount() const override { return levels_Swing.size(); }
    const std::vector<ResCount>& CostsOf(std::int32_t level) const override { return Row(level).costs; }

    template <class V> void Visit(V& v) {
        v("id", id);
        v("icon", icon);
        v("levels_Swing", levels_Swing);
    }
    // Reports an unnamed id, an empty table and negative counts and bonuses.
    void Validate(Platform::FieldIssues& issues);

protected:
    void ApplyLevel(UpgradeHolderComponent& holder, std::int32_t level,
                    Kelbrin::GameEvent& bus) const override;
};

} // namespace Tavrilo
