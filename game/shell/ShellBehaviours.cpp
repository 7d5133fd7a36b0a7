/*
 * Makes the shell's behaviour types known to the behaviour registry in one pass, then adds bound
 * methods for the two classes that supply them here. Nothing is created and no state is kept in
 * this code; the effect is entirely in the registries. A type is registered by its own line, so a
 * further behaviour needs its include and its line together.
 */
#include "game/shell/ShellBehaviours.h"

#include "game/shell/AnimationEventBroadcaster.h"
#include "game/shell/AnimationEventRelayer.h"
#include "game/shell/ColliderCollisionProxy.h"
#include "game/shell/ColliderTriggerProxy.h"
#include "game/shell/EntityComponentProxy.h"
#include "game/shell/FadeLayer.h"
#include "game/shell/GEInvoker_BossActivator.h"
#include "game/shell/GEInvoker_BuildBuilder.h"
#include "game/shell/GEInvoker_EnableResTransactorDetectable.h"
#include "game/shell/GEInvoker_EnableResTransactorDetectableList.h"
#include "game/shell/GEInvoker_LoadMap.h"
#include "game/shell/GEInvoker_PlayCameraVFXShake.h"
#include "game/shell/GEInvoker_SetBranchFutureState.h"
#include "game/shell/GEInvoker_SetHealthCanBeDamaged.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/PlayerEnterTriggerDetector.h"
#include "platform/reflect/BehaviourRegistry.h"

namespace Tavrilo {

// GameManager, LoadingScreen, FadeLayer and GEInvoker_LoadMap are also registered by
// RegisterShellTypes, so running both functions relies on a repeated registration being harmless.
void RegisterShellBehaviours() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<GameManager>();
    BehaviourRegistry::Register<LoadingScreen>();
    BehaviourRegistry::Register<FadeLayer>();
    BehaviourRegistry::Register<ColliderTriggerProxy>();
    BehaviourRegistry::Register<ColliderCollisionProxy>();
    BehaviourRegistry::Register<EntityComponentProxy>();
    BehaviourRegistry::Register<AnimationEventBroadcaster>();
    BehaviourRegistry::Register<AnimationEventRelayer>();
    BehaviourRegistry::Register<PlayerEnterTriggerDetector>();
    BehaviourRegistry::Register<GEInvoker_BossActivator>();
    BehaviourRegistry::Register<GEInvoker_BuildBuilder>();
    BehaviourRegistry::Register<GEInvoker_EnableResTransactorDetectable>();
    BehaviourRegistry::Register<GEInvoker_EnableResTransactorDetectableList>();
    BehaviourRegistry::Register<GEInvoker_LoadMap>();
    BehaviourRegistry::Register<GEInvoker_PlayCameraVFXShake>();
    BehaviourRegistry::Register<GEInvoker_SetBranchFutureState>();
    BehaviourRegistry::Register<GEInvoker_SetHealthCanBeDamaged>();
    // One call on GEInvoker is made for the whole group; the eight GEInvoker_ types above have no
    // call of their own here.
    GEInvoker::RegisterBoundMethods();
    FadeLayer::RegisterBoundMethods();
}

} // namespace Tavrilo
