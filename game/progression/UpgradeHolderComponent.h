// UpgradeHolderComponent: the upgrades the player can raise and the level of each. Authored in content and
// reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/progression/Upgrade.h"
#include "platform/reflect/AssetRef.h"

namespace Tavrilo {

class UpgradeHolderComponent final : public Kelbrin::ComponentOf<UpgradeHolderComponent> {
    KELBRIN_COMPONENT(UpgradeHolderComponent)

public:
    // One upgrade the holder can raise and its current level.
    class UpgradeRuntime {
    public:
        UpgradeRuntime() = default;
        UpgradeRuntime(const Upgrade* upgrade_, std::int32_t level_) : upgrade(upgrade_), level(level_) {}

        // Properties
        Platform::AssetRef<Upgrade> upgrade;
        // Runtime
        std::int32_t level = 0;

        const Upgrade* GetUpgrade() const { return upgrade.Get(); }
        std::int32_t Level() const { return level; }
        void SetLevel(std::int32_t newLevel) { level = newLevel; }

        template <class V> void Visit(V& v) { v("upgrade", upgrade); }
    };

    // Properties
    std::vector<UpgradeRuntime> upgrades;

    // The first runtime of upgrade, or null.
    UpgradeRuntime* Find(const Upgrade* upgrade) {
        for (UpgradeRuntime& runtime : upgrades) {
            if (runtime.upgrade.Get() == upgrade) {
                return &runtime;
            }
        }
        return nullptr;
    }

    template <class V> void Visit(V& v) { v("upgrades", upgrades); }

    // Sets every run-time field back to its start value: every level to 0.
    void ResetRuntimeData() {
        for (UpgradeRuntime& runtime : upgrades) {
            runtime.level = 0;
        }
    }
};

class UpgradeHolderComponentGroup final
    : public Kelbrin::ComponentGroup<UpgradeHolderComponentGroup, UpgradeHolderComponent> {
    KELBRIN_GROUP(UpgradeHolderComponentGroup)
};

} // namespace Tavrilo
