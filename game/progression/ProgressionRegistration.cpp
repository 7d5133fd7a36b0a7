/*
 * Makes the progression types known to the two platform registries, so that each can be handled by
 * its type. Scene behaviours, here the GEInvoker types and the panels of the upgrade dot pole, go
 * to BehaviourRegistry, while tags, quests, upgrades and their lists go to AssetTypeRegistry.
 */
#include "game/progression/ProgressionRegistration.h"

#include "game/progression/BuildingTag.h"
#include "game/progression/GEInvoker_BuildBuilder.h"
#include "game/progression/GEInvoker_SetBranchFutureState.h"
#include "game/progression/Quest_AnyResObjDied.h"
#include "game/progression/Quest_BuildingBuilt.h"
#include "game/progression/Quest_ResItemIncreased.h"
#include "game/progression/Quest_ResObjDied.h"
#include "game/progression/Quest_Upgraded.h"
#include "game/progression/UpgradeDotPolePanels.h"
#include "game/progression/UpgradeList.h"
#include "game/progression/Upgrade_CloseAttack.h"
#include "game/progression/Upgrade_Swing.h"
#include "platform/content/AssetTypeRegistry.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterProgressionTypes() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<GEInvoker_BuildBuilder>();
    BehaviourRegistry::Register<GEInvoker_SetBranchFutureState>();
    BehaviourRegistry::Register<UpgradeDotPole_Desc_Panel>();
    BehaviourRegistry::Register<UpgradeDotPole_ResCount_Panel>();
    using Platform::AssetTypeRegistry;
    AssetTypeRegistry::Register<BuildingTag>();
    AssetTypeRegistry::Register<QuestList>();
    // The concrete quest kinds are registered one by one. Their base Quest has no line of its own,
    // being abstract with a protected constructor, so a new kind needs its own entry here.
    AssetTypeRegistry::Register<Quest_AnyResObjDied>();
    AssetTypeRegistry::Register<Quest_BuildingBuilt>();
    AssetTypeRegistry::Register<Quest_ResItemIncreased>();
    AssetTypeRegistry::Register<Quest_ResObjDied>();
    AssetTypeRegistry::Register<Quest_Upgraded>();
    AssetTypeRegistry::Register<Upgrade_Swing>();
    AssetTypeRegistry::Register<Upgrade_CloseAttack>();
    AssetTypeRegistry::Register<UpgradeList>();
}

} // namespace Tavrilo
