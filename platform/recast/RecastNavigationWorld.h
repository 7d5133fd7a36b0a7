// The navigation world on Recast/Detour: a tiled dtNavMesh on a grid anchored at the world origin, each
// loaded scene holding its own tiles (its own tile layer, so overlapping maps do not replace each other),
// one query and one dtCrowd for the agents.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/navigation/NavigationWorld.h"
#include "platform/recast/RecastAgent.h"

namespace Platform::RecastBackend {

class RecastNavigationWorld final : public NavigationWorld {
public:
    // The most tiles the navmesh holds, for all loaded scenes together.
    static constexpr int MAX_TILES = 1024;

    // settings must pass their Validate.
    explicit RecastNavigationWorld(const NavMeshBuildSettings& settings = {}, int maxAgents = 256);
    ~RecastNavigationWorld() override;
    RecastNavigationWorld(const RecastNavigationWorld&) = delete;
    RecastNavigationWorld& operator=(const RecastNavigationWorld&) = delete;

    BuildResult BuildScene(const Scene& scene) override;
    void RemoveScene(const Scene& scene) override;
    void Update(float dt) override;
    void AddAgent(NavAgent& agent) override;
    void RemoveAgent(NavAgent& agent) override;

    // For benchmarks: the crowd the agents walk in.
    dtCrowd& Crowd() { return *crowd_; }

private:
    struct NavMeshDeleter {
        void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
    };

    int LayerFor(const Scene& scene);

    NavMeshBuildSettings settings_;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> navMesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::map<const Scene*, std::vector<dtTileRef>> tilesOf_;
    std::map<const Scene*, int> layerOf_;
    std::vector<std::unique_ptr<RecastAgent>> agents_;
    std::unordered_map<const NavAgent*, RecastAgent*> agentOf_;
};

} // namespace Platform::RecastBackend
