/*
 * Hands four player behaviour types to the registry as template arguments, which is why their
 * headers are included here; a further behaviour needs its own include and Register call.
 */
#include "game/player/PlayerRegistration.h"

#include "game/player/InputBroadcasterComponent.h"
#include "game/player/PlayerEnterTriggerDetector.h"
#include "game/player/SwipeToMoveCanvas.h"
#include "game/player/TutorialArrow.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterPlayerTypes() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<InputBroadcasterComponent>();
    BehaviourRegistry::Register<SwipeToMoveCanvas>();
    BehaviourRegistry::Register<TutorialArrow>();
    BehaviourRegistry::Register<PlayerEnterTriggerDetector>();
}

} // namespace Tavrilo
