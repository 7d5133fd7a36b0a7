// Upgrade: one of the player's permanent power steps, with a table of levels. Row L of the table holds the
// costs of going from level L - 1 to L and the whole bonus the player's systems take at level L (not a step
// on the row before). Row 0 is the starting level and its costs are never paid. Compared by identity; its
// id keys the save document and the analytics events.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/ResCount.h"
#include "platform/reflect/Asset.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/render/Sprite.h"

namespace Kelbrin {
struct GameEvent;
}

namespace Tavrilo {

class UpgradeHolderComponent;

class Upgrade : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "Upgrade";

    // The part of a level row both kinds share.
    struct Level {
        std::vector<ResCount> costs;

        const std::vector<ResCount>& Costs() const { return costs; }
    };

    std::string id;
    // Shown on the upgrade card.
    Platform::AssetRef<Platform::Sprite> icon;

    const std::string& ID() const { return id; }
    const Platform::Sprite* Icon() const { return icon.Get(); }

    // The number of rows of the level table.
    virtual std::size_t LevelCount() const = 0;
    // The costs of reaching level (which lies within the table).
    virtual const std::vector<ResCount>& CostsOf(std::int32_t level) const = 0;

    // Whether level lies beyond the highest row.
    bool IsAboveLevelMax(std::int32_t level) const {
        return level > static_cast<std::int32_t>(LevelCount()) - 1;
    }
    // level clamped into the rows of the table (0 for an empty table).
    std::int32_t ClampLevel(std::int32_t level) const;

    // Applies level when the holder's collector carries its costs; true when it did. Neither takes the
    // costs nor changes the holder's stored level: the caller does both on success.
    bool TryApplyUpgrade(UpgradeHolderComponent& holder, std::int32_t level, Kelbrin::GameEvent& bus) const;
    // Sends the bonuses of level (clamped into the table) to the holder's systems and tells the quests.
    void ApplyUpgradeModule(UpgradeHolderComponent& holder, std::int32_t level,
                            Kelbrin::GameEvent& bus) const;

protected:
    // Raises the bonus fields of the clamped row that the holder's entity can receive.
    virtual void ApplyLevel(UpgradeHolderComponent& holder, std::int32_t level,
                            Kelbrin::GameEvent& bus) const = 0;
    // The checks both kinds share: a named id, a table of at least one row, costs of an item and a count
    // not negative (repaired to 0).
    void ValidateCommon(std::string_view table, const std::vector<Level*>& rows,
                        Platform::FieldIssues& issues) const;
};

} // namespace Tavrilo
