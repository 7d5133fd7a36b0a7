// Turns the collector's carried-resource records into a list of amounts, one per record in order.
#pragma once

#include <memory>
#include <vector>

#include "game/economy/ResCollectorComponent.h"
#include "game/economy/ResCount.h"

namespace Tavrilo::ResCountUtility {

inline std::vector<ResCount>
GetResCount(const std::vector<std::shared_ptr<ResCollectorComponent::ResRuntime>>& resRuntimes) {
    std::vector<ResCount> counts;
    counts.reserve(resRuntimes.size());
    for (const auto& record : resRuntimes) {
        counts.emplace_back(record->item, record->count);
    }
    return counts;
}

} // namespace Tavrilo::ResCountUtility
