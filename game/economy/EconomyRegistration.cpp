/*
 * Makes the economy's content types known to the platform: scene behaviours go to
 * BehaviourRegistry, asset types to AssetTypeRegistry.
 */
#include "game/economy/EconomyRegistration.h"

#include "game/economy/BagItemPanel.h"
#include "game/economy/FlyingIconAnimator.h"
#include "game/economy/GEInvoker_EnableResTransactorDetectable.h"
#include "game/economy/GEInvoker_EnableResTransactorDetectableList.h"
#include "game/economy/ResDotPoleCounter.h"
#include "game/economy/ResItem.h"
#include "game/economy/ResItemList.h"
#include "game/economy/ResObjID.h"
#include "platform/content/AssetTypeRegistry.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterEconomyTypes() {
    using Platform::BehaviourRegistry;
    // Has to run before content that names these types is loaded.
    BehaviourRegistry::Register<BagItemPanel>();
    BehaviourRegistry::Register<FlyingIconAnimator>();
    BehaviourRegistry::Register<GEInvoker_EnableResTransactorDetectable>();
    BehaviourRegistry::Register<GEInvoker_EnableResTransactorDetectableList>();
    BehaviourRegistry::Register<ResDotPoleCounter>();
    using Platform::AssetTypeRegistry;
    // These are assets rather than behaviours on scene objects, hence the separate registry.
    AssetTypeRegistry::Register<ResItem>();
    AssetTypeRegistry::Register<ResItemList>();
    AssetTypeRegistry::Register<ResObjID>();
}

} // namespace Tavrilo
