/*
 * Turns bus events and log messages into analytics events that all leave through Send. SetupEvents
 * connects the handlers and the log listener, Load supplies the save that play time and death
 * count are read from, and OnDestroy detaches the listener. Numbers travel as text, because every
 * parameter is built as a string.
 */
#include "game/analytics/AnalyticsBridgeSystem.h"

#include "framework/event/GameEvent.h"
#include "platform/Services.h"

namespace Tavrilo {

void AnalyticsBridgeSystem::SetupEvents() {
    gameEvent->OnAnalytics_Event_QuestCleared.Publish<&AnalyticsBridgeSystem::OnAnalytics_Event_QuestCleared>(
        this);
    gameEvent->OnAnalytics_Event_Upgraded.Publish<&AnalyticsBridgeSystem::OnAnalytics_Event_Upgraded>(this);
    gameEvent->OnAnalytics_Event_PlayerDied.Publish<&AnalyticsBridgeSystem::OnAnalytics_Event_PlayerDied>(
        this);
    gameEvent->OnAnalytics_Event_HealthDied.Publish<&AnalyticsBridgeSystem::OnAnalytics_Event_HealthDied>(
        this);
    // Without services or a log, log_ stays null and just the log listener is missing; the bus
    // handlers above are connected either way.
    log_ = services != nullptr ? services->log : nullptr;
    if (log_ != nullptr) {
        // The callback captures this, so the id is kept for OnDestroy to remove the listener
        // before the system is gone.
        logListener_ =
            log_->OnMessage([this](std::string_view condition, std::string_view stackTrace,
                                   Platform::LogType type) { OnLogMessage(condition, stackTrace, type); });
    }
}

void AnalyticsBridgeSystem::Load(GameData& gameData) {
    saveData = &gameData.Save();
}

void AnalyticsBridgeSystem::OnDestroy() {
    if (log_ != nullptr) {
        log_->RemoveListener(logListener_);
        // A second call finds null and does nothing.
        log_ = nullptr;
    }
}

std::string AnalyticsBridgeSystem::PlayTime() const {
    return std::to_string(saveData != nullptr ? saveData->playerData.PlayTime() : 0);
}

void AnalyticsBridgeSystem::Send(std::string_view name, const Platform::AnalyticsParameters& parameters) {
    Platform::Analytics* analytics = services != nullptr ? services->analytics : nullptr;
    // An error logged inside CustomEvent comes back through OnLogMessage while sending_ is true
    // and ends here; without this check, a send that logs an error each time would recurse without
    // end.
    if (analytics == nullptr || sending_) {
        return;
    }
    sending_ = true;
    analytics->CustomEvent(name, parameters);
    sending_ = false;
}

void AnalyticsBridgeSystem::OnAnalytics_Event_QuestCleared(const std::string& id) {
    Send(EVENT_QUEST_CLEARED, {{"id", id}, {"playTime", PlayTime()}});
}

void AnalyticsBridgeSystem::OnAnalytics_Event_Upgraded(const std::string& id, std::int32_t level) {
    Send(EVENT_UPGRADED, {{"id", id}, {"level", std::to_string(level)}, {"playTime", PlayTime()}});
}

void AnalyticsBridgeSystem::OnAnalytics_Event_PlayerDied() {
    // Before Load there is no save, so the count goes out as "0".
    const std::int32_t count = saveData != nullptr ? saveData->playerData.DiedCount() : 0;
    Send(EVENT_PLAYER_DIED, {{"count", std::to_string(count)}, {"playTime", PlayTime()}});
}

void AnalyticsBridgeSystem::OnAnalytics_Event_HealthDied(const std::string& id) {
    Send(EVENT_HEALTH_DIED, {{"id", id}, {"playTime", PlayTime()}});
}

void AnalyticsBridgeSystem::OnLogMessage(std::string_view condition, std::string_view stackTrace,
                                         Platform::LogType type) {
    if (type == Platform::LogType::Log || type == Platform::LogType::Warning) {
        return;
    }
    Send(EVENT_LOG, {{"condition", std::string(condition)},
                     {"stackTrace", std::string(stackTrace)},
                     {"type", std::string(Platform::LogTypeName(type))}});
}

} // namespace Tavrilo
