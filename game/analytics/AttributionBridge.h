// AttributionBridge: registers the install with the attribution service when its scene object starts
// (the client for the deployment's key, the Google Play store, a connection, a start event at once and a
// second one 5 seconds later) and connects again whenever the application returns from pause. Without a
// key (the host has said so) it does nothing.
#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/time/Routine.h"

namespace Platform {
class Attribution;
}

namespace Tavrilo {

class AttributionBridge final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(AttributionBridge)

public:
    static constexpr std::string_view START_EVENT = "attribution_started";
    static constexpr std::string_view DELAYED_EVENT = "attribution_started_5s";
    // Seconds of game time from the start event to the delayed one.
    static constexpr float DELAYED_EVENT_AFTER = 5.0f;

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    // The service when it has a key; null otherwise.
    Platform::Attribution* KeyedService() const;
    Platform::Routine SendDelayedEvent();
};

} // namespace Tavrilo
