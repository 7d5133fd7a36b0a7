#include "game/economy/EconomyRegistration.h"

#include "game/economy/GEInvoker_EnableResTransactorDetectable.h"
#include "game/economy/GEInvoker_EnableResTransactorDetectableList.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterEconomyTypes() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<GEInvoker_EnableResTransactorDetectable>();
    BehaviourRegistry::Register<GEInvoker_EnableResTransactorDetectableList>();
}

} // namespace Tavrilo
