/*
 * Looks up the running game and its bus afresh on each call, caching neither, so an invoker holds
 * no pointer that could outlive the game.
 */
#include "game/common/GEInvoker.h"

#include "framework/systems/MasterSystem.h"
#include "game/common/GameEventHost.h"
#include "platform/scene/BoundMethods.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void GEInvoker::RegisterBoundMethods() {
    // The callback's own data is ignored; the virtual call reaches the concrete invoker's
    // InvokeGE.
    Platform::BoundMethods::Register<GEInvoker>(
        "InvokeGE", [](GEInvoker& invoker, const Platform::BoundCallback&) { invoker.InvokeGE(); });
}

GameEventHost* GEInvoker::FindGameHost() const {
    // An object outside any scene finds no host.
    const Platform::Scene* scene = GetSceneObject().GetScene();
    return scene != nullptr ? scene->Manager().FindObjectOfType<GameEventHost>() : nullptr;
}

Kelbrin::GameEvent* GEInvoker::FindGameEvent() const {
    const GameEventHost* host = FindGameHost();
    return host != nullptr ? host->HostedGameEvent() : nullptr;
}

} // namespace Tavrilo
