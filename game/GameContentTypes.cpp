/*
 * Runs the registration steps in a fixed order: the component registry, the platform's and the
 * framework's behaviours, then the game's own types from the common ones up to the shell.
 */
#include "game/GameContentTypes.h"

#include "framework/FrameworkBehaviours.h"
#include "game/GameTypes.h"
#include "game/analytics/AnalyticsRegistration.h"
#include "game/combat/CombatRegistration.h"
#include "game/common/CommonRegistration.h"
#include "game/economy/EconomyRegistration.h"
#include "game/player/PlayerRegistration.h"
#include "game/presentation/PresentationRegistration.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/shell/ShellRegistration.h"
#include "game/swing/SwingRegistration.h"
#include "platform/PlatformBehaviours.h"

namespace Tavrilo {

void RegisterGameContentTypes() {
    InitComponentRegistry();
    Platform::RegisterPlatformBehaviours();
    // InitComponentRegistry has already made this call, so registering the framework's behaviours
    // must stay harmless when repeated.
    Kelbrin::RegisterFrameworkBehaviours();
    // Bottom to top: the shared glue, each subsystem, then the composition.
    RegisterCommonTypes();
    RegisterPlayerTypes();
    RegisterSwingTypes();
    RegisterCombatTypes();
    RegisterEconomyTypes();
    RegisterProgressionTypes();
    RegisterPresentationTypes();
    RegisterAnalyticsTypes();
    RegisterShellTypes();
}

} // namespace Tavrilo
