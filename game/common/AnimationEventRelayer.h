// AnimationEventRelayer: turns named animation events of the broadcaster on its object into authored
// callbacks. It attaches once, when created; since the broadcaster forgets its listeners when switched
// off, a relayer stops relaying after its object has been switched off once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/BoundCallbackList.h"

namespace Tavrilo {

class AnimationEventRelayer final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(AnimationEventRelayer)

public:
    struct EventProperties {
        std::string eventName;
        Platform::BoundCallbackList boundEvent;

        template <class V> void Visit(V& v) {
            v("eventName", eventName);
            v("boundEvent", boundEvent);
        }
        const std::string& EventName() const { return eventName; }
        const Platform::BoundCallbackList& BoundEvent() const { return boundEvent; }
    };

    std::vector<EventProperties> events;

    template <class V> void Visit(V& v) { v("events", events); }

    void Awake() override;

private:
    // The first entry of that exact name calls its callbacks; later entries of the name are not called.
    void Relay(std::string_view eventName);
};

} // namespace Tavrilo
