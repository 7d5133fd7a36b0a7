// AnimationEventBroadcaster: sits beside an animation controller; named events placed in its clips call
// TriggerEvent, which hands the name to every listener. Switching its object off empties the list, so
// systems attach again whenever they set their entity up.
#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/CallbackList.h"

namespace Tavrilo {

class AnimationEventBroadcaster final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(AnimationEventBroadcaster)

public:
    Platform::CallbackList<std::string_view> OnEvent;

    // Called by a named event of a clip.
    void TriggerEvent(std::string_view eventName);
    void ClearEvents() { OnEvent.Clear(); }

    void OnDisable() override { ClearEvents(); }
    // The controller on this object delivers the named events of its clips here.
    void OnAnimationEvent(std::string_view eventName) override { TriggerEvent(eventName); }
};

} // namespace Tavrilo
