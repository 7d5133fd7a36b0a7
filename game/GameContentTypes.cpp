#include "game/GameContentTypes.h"

#include "framework/FrameworkBehaviours.h"
#include "game/GameTypes.h"

namespace Tavrilo {

void RegisterGameContentTypes() {
    InitComponentRegistry();
    Kelbrin::RegisterFrameworkBehaviours();
}

} // namespace Tavrilo
