/*
 * An event that arrives while nobody listens is dropped, not queued.
 */
#include "game/common/AnimationEventBroadcaster.h"

namespace Tavrilo {

void AnimationEventBroadcaster::TriggerEvent(std::string_view eventName) {
    if (!OnEvent.IsEmpty()) {
        OnEvent.Invoke(eventName);
    }
}

} // namespace Tavrilo
