/*
 * Finds the way from a scene object to the running game's event bus, and registers the one
 * callback name that bound content uses to fire an invoker.
 */
#include "game/shell/GEInvoker.h"

#include "game/shell/GameManager.h"
#include "platform/scene/BoundMethods.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void GEInvoker::RegisterBoundMethods() {
    Platform::BoundMethods::Register<GEInvoker>(
        "InvokeGE", [](GEInvoker& invoker, const Platform::BoundCallback&) { invoker.InvokeGE(); });
}

GameManager* GEInvoker::FindGameManager() const {
    const Platform::Scene* scene = GetSceneObject().GetScene();
    return scene != nullptr ? scene->Manager().FindObjectOfType<GameManager>() : nullptr;
}

// Null until GameManager::Start has built the master system, so an invoker enabled earlier gets no
// bus and must check.
Kelbrin::GameEvent* GEInvoker::FindGameEvent() const {
    GameManager* manager = FindGameManager();
    Kelbrin::MasterSystem* master = manager != nullptr ? manager->GetMasterSystem() : nullptr;
    return master != nullptr ? &master->GetGameEvent() : nullptr;
}

} // namespace Tavrilo
