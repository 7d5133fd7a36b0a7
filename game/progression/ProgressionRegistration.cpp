#include "game/progression/ProgressionRegistration.h"

#include "game/progression/BuildingTag.h"
#include "game/progression/GEInvoker_BuildBuilder.h"
#include "game/progression/GEInvoker_SetBranchFutureState.h"
#include "platform/content/AssetTypeRegistry.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterProgressionTypes() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<GEInvoker_BuildBuilder>();
    BehaviourRegistry::Register<GEInvoker_SetBranchFutureState>();
    using Platform::AssetTypeRegistry;
    AssetTypeRegistry::Register<BuildingTag>();
}

} // namespace Tavrilo
