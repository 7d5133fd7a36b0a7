/*
 * Ties a navigation world to a scene manager, through which objects find it and whose scene events
 * build and drop navmesh tiles.
 */
#include "platform/navigation/NavigationWorld.h"

#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

NavigationWorld* NavigationWorld::Of(const SceneObject& object) {
    const Scene* scene = object.GetScene();
    return scene != nullptr ? scene->Manager().Navigation() : nullptr;
}

void NavigationWorld::Attach(SceneManager& scenes, Log* log) {
    scenes.SetNavigation(this);
    // The handler keeps the log pointer for later scene builds, so the log must outlive this
    // subscription.
    scenes.OnSceneBuilt.Add(this, [this, log](const Scene& scene) {
        const BuildResult built = BuildScene(scene);
        if (log != nullptr && !built.error.empty()) {
            log->Error("no navmesh for the scene \"" + scene.Name() + "\": " + built.error);
        }
    });
    scenes.OnSceneUnloading.Add(this, [this](const Scene& scene) { RemoveScene(scene); });
    // Agents already in the scenes are enabled by hand here, after the world is registered.
    for (NavAgent* agent : scenes.FindObjectsOfType<NavAgent>()) {
        agent->OnEnable();
    }
}

} // namespace Platform
