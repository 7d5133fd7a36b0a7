// The navigation world: one navmesh joined from the tiles of every loaded map, and the crowd of agents
// walking on it. A backend implements it. The runtime builds a scene's tiles when the map loads, drops
// them when it unloads, and calls Update once per frame after the behaviour updates.
#pragma once

#include "platform/navigation/NavMeshBuildSettings.h"

namespace Platform {

class NavAgent;
class Scene;
class SceneManager;
class SceneObject;

class NavigationWorld {
public:
    virtual ~NavigationWorld() = default;

    // The world agents of this object's scenes join, or null.
    static NavigationWorld* Of(const SceneObject& object);
    // Makes agents of scenes' objects join here and adds the active ones at once.
    void Attach(SceneManager& scenes);

    // Builds the navmesh tiles of a scene from its walkable static geometry; returns how many tiles
    // hold walkable ground. A scene built again replaces its old tiles.
    virtual int BuildScene(const Scene& scene) = 0;
    virtual void RemoveScene(const Scene& scene) = 0;
    // Moves every agent by dt and writes their objects' poses.
    virtual void Update(float dt) = 0;

    virtual void AddAgent(NavAgent& agent) = 0;
    virtual void RemoveAgent(NavAgent& agent) = 0;
};

} // namespace Platform
