// What the quest panel shows (QuestUISystem::QuestUIData, kept at namespace scope so that the bus can name
// it): the quest's icon and title, its count over its target, the first reward, and the callback that
// applies the rewards once the completed presentation has flown them to the counters.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/event/GameEventTypes.h"
#include "game/economy/ResCount.h"
#include "platform/render/Sprite.h"

namespace Tavrilo {

struct QuestUIData {
    QuestUIData(const Platform::Sprite* icon, std::string text, std::int32_t currentCount,
                std::int32_t maxCount, ResCount reward, Kelbrin::Callback onApplyReward)
        : Icon(icon), Text(std::move(text)), CurrentCount(currentCount), MaxCount(maxCount), Reward(reward),
          OnApplyReward(std::move(onApplyReward)) {}

    const Platform::Sprite* Icon;
    std::string Text;
    std::int32_t CurrentCount;
    std::int32_t MaxCount;
    ResCount Reward;
    Kelbrin::Callback OnApplyReward;
};

} // namespace Tavrilo
