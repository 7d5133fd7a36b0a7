/*
 * Registers the combat types that content refers to, in two registries: scene behaviours go to
 * BehaviourRegistry, while Enemy, being an asset, goes to AssetTypeRegistry.
 */
#include "game/combat/CombatRegistration.h"

#include "game/combat/Enemy.h"
#include "game/combat/GEInvoker_BossActivator.h"
#include "game/combat/GEInvoker_SetHealthCanBeDamaged.h"
#include "platform/content/AssetTypeRegistry.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterCombatTypes() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<GEInvoker_BossActivator>();
    BehaviourRegistry::Register<GEInvoker_SetHealthCanBeDamaged>();
    Platform::AssetTypeRegistry::Register<Enemy>();
}

} // namespace Tavrilo
