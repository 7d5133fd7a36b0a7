/*
 * Filters trigger entries down to the player's entity, then fires the callbacks and counts the
 * firing.
 */
#include "game/player/PlayerEnterTriggerDetector.h"

#include "game/common/EntityComponentProxyUtility.h"
#include "game/player/PlayerComponent.h"

namespace Tavrilo {

void PlayerEnterTriggerDetector::OnTriggerEnter(Platform::Collider& other) {
    if (triggerCount == TriggerCount::Once && triggeredCount >= 1) {
        return;
    }
    Kelbrin::EntityComponent* ec = nullptr;
    // The lookup comes first because the second test dereferences ec. Rejected colliders leave the
    // count unchanged.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec) ||
        !ec->owner->HasComponent<PlayerComponent>()) {
        return;
    }
    boundEvent.Invoke();
    ++triggeredCount;
}

} // namespace Tavrilo
