/*
 * Fills the platform's two registries with one call to RegisterGameContentTypes, then looks up by
 * string the behaviour and method names that scene content may use. Registration has to come
 * first, as both lookups are static and take no registry argument.
 */
#include "game/GameContentTypes.h"

#include <gtest/gtest.h>

#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/BoundMethods.h"

TEST(GameContentTypes, ContentCanNameEveryGlueBehaviourAndCallbacksTheirMethods) {
    Tavrilo::RegisterGameContentTypes();
    // EXPECT lets the loop go on after a failure, so one run reports each missing name.
    for (const char* name :
         {"GameManager", "LoadingScreen", "FadeLayer", "ColliderTriggerProxy", "ColliderCollisionProxy",
          "EntityComponentProxy", "AnimationEventBroadcaster", "AnimationEventRelayer",
          "PlayerEnterTriggerDetector", "GEInvoker_BossActivator", "GEInvoker_BuildBuilder",
          "GEInvoker_EnableResTransactorDetectable", "GEInvoker_EnableResTransactorDetectableList",
          "GEInvoker_LoadMap", "GEInvoker_PlayCameraVFXShake", "GEInvoker_SetBranchFutureState",
          "GEInvoker_SetHealthCanBeDamaged"}) {
        EXPECT_TRUE(Platform::BehaviourRegistry::IsRegistered(name)) << name;
    }
    for (const char* method : {"InvokeGE", "FadeIn", "FadeOut", "ForceOverlay", "SetActive"}) {
        EXPECT_TRUE(Platform::BoundMethods::IsKnown(method)) << method;
    }
}
