// What an upgrade card is opened with: the world point it floats over, the holder's upgrade with its level,
// the holder and its collector. Kept by the card for its button, so everything is held by handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/economy/ResCollectorComponent.h"
#include "game/economy/ResCount.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

struct UpgradeDotPoleSpawnParameter {
    UpgradeDotPoleSpawnParameter() = default;
    UpgradeDotPoleSpawnParameter(Platform::SceneObject* targetPos,
                                 const UpgradeHolderComponent::UpgradeRuntime& runtime,
                                 UpgradeHolderComponent& holder, ResCollectorComponent& collector)
        : targetPos_(targetPos), holder_(&holder), collector_(&collector),
          runtimeIndex_(static_cast<std::size_t>(&runtime - holder.upgrades.data())) {}

    Platform::SceneObject* TargetPos() const { return targetPos_.Get(); }
    // The holder's runtime of the upgrade; null once the holder is gone.
    UpgradeHolderComponent::UpgradeRuntime* UpgradeRuntime() const {
        UpgradeHolderComponent* holder = holder_.Get();
        return holder != nullptr && runtimeIndex_ < holder->upgrades.size() ? &holder->upgrades[runtimeIndex_]
                                                                            : nullptr;
    }
    UpgradeHolderComponent* Holder() const { return holder_.Get(); }
    ResCollectorComponent* ResCollector() const { return collector_.Get(); }
    const Upgrade* GetUpgrade() const {
        const UpgradeHolderComponent::UpgradeRuntime* runtime = UpgradeRuntime();
        return runtime != nullptr ? runtime->GetUpgrade() : nullptr;
    }
    std::int32_t CurrentLevel() const {
        const UpgradeHolderComponent::UpgradeRuntime* runtime = UpgradeRuntime();
        return runtime != nullptr ? runtime->Level() : 0;
    }
    // The collector's carried items, one entry per record in the collector's order.
    std::vector<ResCount> HolderResCounts() const {
        std::vector<ResCount> counts;
        if (const ResCollectorComponent* collector = collector_.Get()) {
            for (const auto& record : collector->currentItems) {
                counts.emplace_back(record->item, record->count);
            }
        }
        return counts;
    }

private:
    Platform::Handle<Platform::SceneObject> targetPos_;
    Platform::Handle<UpgradeHolderComponent> holder_;
    Platform::Handle<ResCollectorComponent> collector_;
    std::size_t runtimeIndex_ = 0;
};

} // namespace Tavrilo
