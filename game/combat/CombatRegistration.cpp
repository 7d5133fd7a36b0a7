#include "game/combat/CombatRegistration.h"

#include "game/combat/GEInvoker_BossActivator.h"
#include "game/combat/GEInvoker_SetHealthCanBeDamaged.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterCombatTypes() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<GEInvoker_BossActivator>();
    BehaviourRegistry::Register<GEInvoker_SetHealthCanBeDamaged>();
}

} // namespace Tavrilo
