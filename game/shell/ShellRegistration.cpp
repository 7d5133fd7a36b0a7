/*
 * Registers eight behaviour types, the bound methods of FadeLayer and one data asset type, all by
 * static calls that leave no object behind to own or release.
 */
#include "game/shell/ShellRegistration.h"

#include "game/shell/DebugInGameUI.h"
#include "game/shell/FadeLayer.h"
#include "game/shell/GEInvoker_LoadMap.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameVersionInfo.h"
#include "game/shell/LoadingScreen.h"
#include "platform/content/AssetTypeRegistry.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterShellTypes() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<GameManager>();
    BehaviourRegistry::Register<LoadingScreen>();
    BehaviourRegistry::Register<FadeLayer>();
    BehaviourRegistry::Register<GEInvoker_LoadMap>();
    BehaviourRegistry::Register<DebugInGameUI>();
    BehaviourRegistry::Register<DebugInGameUI_CommandPanel>();
    BehaviourRegistry::Register<DebugInGameUI_LogPanel>();
    BehaviourRegistry::Register<DebugInGameUI_LogExpandPanel>();
    FadeLayer::RegisterBoundMethods();
    // An asset type goes to a registry of its own, so adding it to the behaviour list above would
    // not take its place.
    Platform::AssetTypeRegistry::Register<GameVersionInfo>();
}

} // namespace Tavrilo
