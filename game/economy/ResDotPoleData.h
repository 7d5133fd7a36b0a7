// What a price panel shows (ResDotPoleSystem::ResDotPoleData and ResDotPoleCounterData): the world point it
// floats over, its title and one counter per price item with the paid and required counts.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/ResItem.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

struct ResDotPoleCounterData {
    ResDotPoleCounterData(const ResItem* item, std::int32_t currentCount, std::int32_t maxCount)
        : item_(item), currentCount_(currentCount), maxCount_(maxCount) {}

    const ResItem* Item() const { return item_; }
    std::int32_t CurrentCount() const { return currentCount_; }
    std::int32_t MaxCount() const { return maxCount_; }

private:
    const ResItem* item_;
    std::int32_t currentCount_;
    std::int32_t maxCount_;
};

struct ResDotPoleData {
    ResDotPoleData(Platform::SceneObject* target, std::string title,
                   std::vector<ResDotPoleCounterData> counters)
        : target_(target), title_(std::move(title)), counters_(std::move(counters)) {}

    Platform::SceneObject* Target() const { return target_.Get(); }
    const std::string& Title() const { return title_; }
    const std::vector<ResDotPoleCounterData>& Counters() const { return counters_; }

private:
    Platform::Handle<Platform::SceneObject> target_;
    std::string title_;
    std::vector<ResDotPoleCounterData> counters_;
};

} // namespace Tavrilo
