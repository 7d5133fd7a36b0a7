// The navigation world: one navmesh joined from the tiles of every loaded map, and the crowd of agents
// walking on it. A backend implements it. The runtime builds a scene's tiles when the map loads, drops
// them when it unloads, and calls Update once per frame after the behaviour updates.
#pragma once

#include <string>

#include "platform/navigation/NavMeshBuildSettings.h"

namespace Platform {

class Log;
class NavAgent;
class Scene;
class SceneManager;
class SceneObject;

class NavigationWorld {
public:
    virtual ~NavigationWorld() = default;

    // The world agents of this object's scenes join, or null.
    static NavigationWorld* Of(const SceneObject& object);
    // Makes agents of scenes' objects join here and adds the active ones at once. Each loaded scene's
    // navmesh is built; with a log, a scene whose navmesh cannot be built is reported there as an error.
    void Attach(SceneManager& scenes, Log* log = nullptr);

    struct BuildResult {
        // How many tiles hold walkable ground.
        int tiles = 0;
        // Why the scene has no navmesh (its walkable ground spans more tiles than the navmesh holds, ...);
        // empty when it was built.
        std::string error;
    };
    // Builds the navmesh tiles of a scene from its walkable static geometry. A scene built again replaces
    // its old tiles.
    virtual BuildResult BuildScene(const Scene& scene) = 0;
    virtual void RemoveScene(const Scene& scene) = 0;
    // Moves every agent by dt and writes their objects' poses.
    virtual void Update(float dt) = 0;

    virtual void AddAgent(NavAgent& agent) = 0;
    virtual void RemoveAgent(NavAgent& agent) = 0;
};

} // namespace Platform
