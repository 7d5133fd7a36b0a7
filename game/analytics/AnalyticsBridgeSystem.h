// Reports the game's milestones and every error it logs to the analytics service: "QuestCleared",
// "Upgraded", "PlayerDied" and "ResObjDied" with the play time (and the death count) of the save
// document's player data at the moment of sending, and "Log" for each error, assert and exception message.
// Serves: OnAnalytics_Event_QuestCleared, OnAnalytics_Event_Upgraded, OnAnalytics_Event_PlayerDied,
//         OnAnalytics_Event_HealthDied (published: the bridge is their only handler)
// Raises: nothing
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"
#include "platform/analytics/Analytics.h"
#include "platform/log/Log.h"

namespace Tavrilo {

class AnalyticsBridgeSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(AnalyticsBridgeSystem)

public:
    static constexpr std::string_view EVENT_LOG = "Log";
    static constexpr std::string_view EVENT_QUEST_CLEARED = "QuestCleared";
    static constexpr std::string_view EVENT_UPGRADED = "Upgraded";
    static constexpr std::string_view EVENT_PLAYER_DIED = "PlayerDied";
    static constexpr std::string_view EVENT_HEALTH_DIED = "ResObjDied";

    // The save document's root, from Load.
    GameData::SaveData* saveData = nullptr;

    // Publishes the four handlers and listens to the log.
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    // Stops listening to the log, which outlives the game.
    void OnDestroy() override;

private:
    void OnAnalytics_Event_QuestCleared(const std::string& id);
    void OnAnalytics_Event_Upgraded(const std::string& id, std::int32_t level);
    void OnAnalytics_Event_PlayerDied();
    void OnAnalytics_Event_HealthDied(const std::string& id);
    void OnLogMessage(std::string_view condition, std::string_view stackTrace, Platform::LogType type);

    // The play time of the document's player data in whole seconds, as text; "0" before Load.
    std::string PlayTime() const;
    void Send(std::string_view name, const Platform::AnalyticsParameters& parameters);

    Platform::Log* log_ = nullptr;
    Platform::Log::ListenerId logListener_ = 0;
    // While an event is being sent: what the client logs meanwhile is not sent again.
    bool sending_ = false;
};

} // namespace Tavrilo
