#include "game/GameContentTypes.h"

#include "framework/FrameworkBehaviours.h"
#include "game/GameTypes.h"
#include "game/player/InputBroadcasterComponent.h"
#include "game/player/SwipeToMoveCanvas.h"
#include "game/player/TutorialArrow.h"
#include "game/shell/ShellBehaviours.h"
#include "game/swing/SwingModel.h"
#include "platform/PlatformBehaviours.h"
#include "platform/reflect/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterGameContentTypes() {
    InitComponentRegistry();
    Platform::RegisterPlatformBehaviours();
    Kelbrin::RegisterFrameworkBehaviours();
    Platform::BehaviourRegistry::Register<InputBroadcasterComponent>();
    Platform::BehaviourRegistry::Register<SwipeToMoveCanvas>();
    Platform::BehaviourRegistry::Register<TutorialArrow>();
    RegisterShellBehaviours();
    Platform::BehaviourRegistry::Register<SwingModel>();
}

} // namespace Tavrilo
