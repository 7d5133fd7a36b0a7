/*
 * Subscribes to the broadcaster beside it and looks up each incoming name in the authored entries,
 * in list order.
 */
#include "game/common/AnimationEventRelayer.h"

#include "game/common/AnimationEventBroadcaster.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

void AnimationEventRelayer::Awake() {
    if (auto* broadcaster = GetSceneObject().GetBehaviour<AnimationEventBroadcaster>()) {
        broadcaster->OnEvent.Add(this, [this](std::string_view eventName) { Relay(eventName); });
    }
}

void AnimationEventRelayer::Relay(std::string_view eventName) {
    for (const EventProperties& entry : events) {
        if (entry.eventName == eventName) {
            if (!entry.boundEvent.IsEmpty()) {
                entry.boundEvent.Invoke();
            }
            // Leaves even if the matching entry has no callbacks, so an empty first entry hides
            // later ones of the same name.
            return;
        }
    }
}

} // namespace Tavrilo
