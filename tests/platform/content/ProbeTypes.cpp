/*
 * Makes the two behaviours and two asset types known to their registries, which has to happen
 * before content naming them is loaded.
 */
#include "ProbeTypes.h"

#include "platform/content/AssetTypeRegistry.h"
#include "platform/scene/BehaviourRegistry.h"

namespace ContentProbe {

void RegisterProbeTypes() {
    Platform::BehaviourRegistry::Register<ProbeBehaviour>();
    Platform::BehaviourRegistry::Register<ProbeTarget>();
    Platform::AssetTypeRegistry::Register<ProbeAsset>();
    Platform::AssetTypeRegistry::Register<OtherAsset>();
}

} // namespace ContentProbe
