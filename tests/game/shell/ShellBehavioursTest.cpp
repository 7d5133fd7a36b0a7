/*
 * Checks that, once the game's content types are registered, the shell's behaviours and the
 * methods callbacks may call can be found by the text names that content uses.
 */
#include "game/shell/ShellBehaviours.h"

#include <gtest/gtest.h>

#include "game/GameContentTypes.h"
#include "platform/reflect/BehaviourRegistry.h"
#include "platform/scene/BoundMethods.h"

TEST(ShellBehaviours, ContentCanNameEveryShellBehaviourAndCallbacksTheirMethods) {
    // Has to come before the lookups, which only consult the registries this call fills.
    Tavrilo::RegisterGameContentTypes();
    for (const char* name :
         {"GameManager", "LoadingScreen", "FadeLayer", "ColliderTriggerProxy", "ColliderCollisionProxy",
          "EntityComponentProxy", "AnimationEventBroadcaster", "AnimationEventRelayer",
          "PlayerEnterTriggerDetector", "GEInvoker_BossActivator", "GEInvoker_BuildBuilder",
          "GEInvoker_EnableResTransactorDetectable", "GEInvoker_EnableResTransactorDetectableList",
          "GEInvoker_LoadMap", "GEInvoker_PlayCameraVFXShake", "GEInvoker_SetBranchFutureState",
          "GEInvoker_SetHealthCanBeDamaged"}) {
        EXPECT_TRUE(Platform::BehaviourRegistry::IsRegistered(name)) << name;
    }
    // Callbacks name their method as text, so renaming one of these breaks content without a
    // compile error.
    for (const char* method : {"InvokeGE", "FadeIn", "FadeOut", "ForceOverlay", "SetActive"}) {
        EXPECT_TRUE(Platform::BoundMethods::IsKnown(method)) << method;
    }
}
