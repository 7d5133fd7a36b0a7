/*
 * Fires its bound event when a collider belonging to a player entity enters the trigger.
 */
#include "game/shell/PlayerEnterTriggerDetector.h"

#include "game/player/PlayerComponent.h"
#include "game/shell/EntityComponentProxyUtility.h"

namespace Tavrilo {

void PlayerEnterTriggerDetector::OnTriggerEnter(Platform::Collider& other) {
    if (triggerCount == TriggerCount::Once && triggeredCount >= 1) {
        return;
    }
    Kelbrin::EntityComponent* ec = nullptr;
    // Other colliders return before the count goes up, so they don't use up the single firing of
    // Once.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec) ||
        !ec->owner->HasComponent<PlayerComponent>()) {
        return;
    }
    boundEvent.Invoke();
    ++triggeredCount;
}

} // namespace Tavrilo
