// Quest: the base of the quest assets. A quest counts one kind of bus event towards targetCount and, while
// it is current, points the tutorial arrow at the nearest place where its goal can be worked on. The kinds
// (Quest_ResObjDied, Quest_AnyResObjDied, Quest_ResItemIncreased, Quest_BuildingBuilt, Quest_Upgraded)
// match their event by asset identity. Compared by identity; the id keys the save document and analytics.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/ResCount.h"
#include "platform/reflect/Asset.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/EnumField.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/render/Sprite.h"

namespace Kelbrin {
struct GameEvent;
}

namespace Tavrilo {

// When a quest starts listening to its event.
enum class QuestSetupTime : std::int32_t {
    // From the set-up of the quest chain: progress counts before the quest is current.
    OnGameStart = 0,
    // From the moment the quest becomes current.
    OnQuestActivation = 1,
};

class Quest : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "Quest";
    using SetupTime = QuestSetupTime;
    // Adds its argument to the count of one quest runtime.
    using IncreaseCallback = std::function<void(std::int32_t)>;

    std::string id;
    std::string title;
    Platform::AssetRef<Platform::Sprite> icon;
    // Put into the player's collector when the quest is rewarded; the panel shows the first one.
    std::vector<ResCount> rewards;
    SetupTime setupTiming = SetupTime::OnQuestActivation;
    bool useTutorialArrow = true;
    std::int32_t targetCount = 1;

    const std::string& ID() const { return id; }
    const std::string& Title() const { return title; }
    const Platform::Sprite* Icon() const { return icon.Get(); }
    SetupTime SetupTiming() const { return setupTiming; }
    bool UseTutorialArrow() const { return useTutorialArrow; }
    std::int32_t TargetCount() const { return targetCount; }

    // Subscribes the quest's counting handler; it calls increase for every matching event from now on.
    virtual void SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const = 0;
    // Points the arrow from the player at the nearest target; changes nothing when either is missing.
    virtual void SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const = 0;

    template <class V> void VisitQuest(V& v) {
        v("id", id);
        v("title", title);
        v("icon", icon);
        v("rewards", rewards);
        v("setupTiming", setupTiming);
        v("useTutorialArrow", useTutorialArrow);
        v("targetCount", targetCount);
    }
    // Reports a target below 1 and a quest without a reward (the completed panel shows the first reward).
    void ValidateQuest(Platform::FieldIssues& issues);

protected:
    Quest() = default;
};

// A list of quests in chain order.
class QuestList final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "QuestList";

    std::vector<Platform::AssetRef<Quest>> quests;

    const std::vector<Platform::AssetRef<Quest>>& Quests() const { return quests; }

    template <class V> void Visit(V& v) { v("quests", quests); }
};

} // namespace Tavrilo

namespace Platform {
template <> struct EnumNames<Tavrilo::QuestSetupTime> {
    static constexpr EnumEntry ENTRIES[] = {{0, "OnGameStart"}, {1, "OnQuestActivation"}};
};
} // namespace Platform
