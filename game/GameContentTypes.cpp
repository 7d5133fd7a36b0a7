#include "game/GameContentTypes.h"

#include "framework/FrameworkBehaviours.h"
#include "game/GameTypes.h"
#include "game/shell/ShellBehaviours.h"

namespace Tavrilo {

void RegisterGameContentTypes() {
    InitComponentRegistry();
    Kelbrin::RegisterFrameworkBehaviours();
    RegisterShellBehaviours();
}

} // namespace Tavrilo
