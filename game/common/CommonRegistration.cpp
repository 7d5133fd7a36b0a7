/*
 * Gathers the registrations of the shared scene and asset types in one call, which has to run
 * before content naming them is loaded. A new shared behaviour or asset class needs its own line
 * here.
 */
#include "game/common/CommonRegistration.h"

#include "game/common/AnimationEventBroadcaster.h"
#include "game/common/AnimationEventRelayer.h"
#include "game/common/ColliderCollisionProxy.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxy.h"
#include "game/common/GEInvoker.h"
#include "game/common/GameData.h"
#include "game/common/HVType.h"
#include "platform/content/AssetTypeRegistry.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterCommonTypes() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<ColliderTriggerProxy>();
    BehaviourRegistry::Register<ColliderCollisionProxy>();
    BehaviourRegistry::Register<EntityComponentProxy>();
    BehaviourRegistry::Register<AnimationEventBroadcaster>();
    BehaviourRegistry::Register<AnimationEventRelayer>();
    // GEInvoker is abstract, so it is not registered as a behaviour itself; only its callable
    // method is bound, for the concrete invokers to inherit.
    GEInvoker::RegisterBoundMethods();
    Platform::AssetTypeRegistry::Register<HVType>();
    Platform::AssetTypeRegistry::Register<GameData>();
}

} // namespace Tavrilo
