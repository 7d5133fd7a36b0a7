#include "platform/recast/RecastNavigationWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/NavMeshSource.h"
#include "platform/recast/RecastTileBuilder.h"
#include "util/Assert.h"

namespace Platform::RecastBackend {

namespace {

constexpr int MAX_TILES = 1024;
constexpr int MAX_POLYS_PER_TILE = 4096;
constexpr int MAX_NODES = 2048;
constexpr float MAX_AGENT_RADIUS = 2.0f;

int TileIndex(float coordinate, float tileWidth) {
    return static_cast<int>(std::floor(coordinate / tileWidth));
}

} // namespace

RecastNavigationWorld::RecastNavigationWorld(const NavMeshBuildSettings& settings, int maxAgents)
    : settings_(settings), navMesh_(dtAllocNavMesh()), query_(dtAllocNavMeshQuery()), crowd_(dtAllocCrowd()) {
    dtNavMeshParams params{};
    params.tileWidth = static_cast<float>(TILE_CELLS) * settings_.cellSize;
    params.tileHeight = params.tileWidth;
    params.maxTiles = MAX_TILES;
    params.maxPolys = MAX_POLYS_PER_TILE;
    const bool ready = dtStatusSucceed(navMesh_->init(&params)) &&
                       dtStatusSucceed(query_->init(navMesh_.get(), MAX_NODES)) &&
                       crowd_->init(maxAgents, MAX_AGENT_RADIUS, navMesh_.get());
    MORVALT_ASSERT(ready, "navmesh limits out of Detour's range");
    crowd_->getEditableFilter(0)->setIncludeFlags(0xffff);
}

RecastNavigationWorld::~RecastNavigationWorld() {
    MORVALT_ASSERT(agents_.empty(),
                   "unload the scenes (or destroy their objects) before the navigation world");
}

int RecastNavigationWorld::LayerFor(const Scene& scene) {
    const auto it = layerOf_.find(&scene);
    if (it != layerOf_.end()) {
        return it->second;
    }
    int layer = 0;
    while (
        std::any_of(layerOf_.begin(), layerOf_.end(), [layer](const auto& e) { return e.second == layer; })) {
        ++layer;
    }
    layerOf_[&scene] = layer;
    return layer;
}

int RecastNavigationWorld::BuildScene(const Scene& scene) {
    RemoveScene(scene);
    const NavMeshSource source = NavMeshSource::FromScene(scene, settings_.sourceLayers);
    if (source.IsEmpty()) {
        return 0;
    }
    const int layer = LayerFor(scene);
    const float tileWidth = static_cast<float>(TILE_CELLS) * settings_.cellSize;
    std::vector<dtTileRef>& tiles = tilesOf_[&scene];
    for (int z = TileIndex(source.bounds.min.z, tileWidth); z <= TileIndex(source.bounds.max.z, tileWidth);
         ++z) {
        for (int x = TileIndex(source.bounds.min.x, tileWidth);
             x <= TileIndex(source.bounds.max.x, tileWidth); ++x) {
            const TileData data = BuildTile(source, settings_, x, z, layer);
            dtTileRef ref = 0;
            if (data.data != nullptr &&
                dtStatusSucceed(navMesh_->addTile(data.data, data.size, DT_TILE_FREE_DATA, 0, &ref))) {
                tiles.push_back(ref);
            } else if (data.data != nullptr) {
                dtFree(data.data);
            }
        }
    }
    return static_cast<int>(tiles.size());
}

void RecastNavigationWorld::RemoveScene(const Scene& scene) {
    const auto it = tilesOf_.find(&scene);
    if (it == tilesOf_.end()) {
        return;
    }
    for (dtTileRef ref : it->second) {
        navMesh_->removeTile(ref, nullptr, nullptr);
    }
    tilesOf_.erase(it);
    layerOf_.erase(&scene);
}

void RecastNavigationWorld::Update(float dt) {
    for (const auto& agent : agents_) {
        agent->FollowObject();
    }
    crowd_->update(dt, nullptr);
    for (const auto& agent : agents_) {
        agent->MoveObject(dt);
    }
}

void RecastNavigationWorld::AddAgent(NavAgent& agent) {
    if (agentOf_.count(&agent) == 0) {
        agents_.push_back(std::make_unique<RecastAgent>(agent, *crowd_, *query_));
        agentOf_[&agent] = agents_.back().get();
    }
}

void RecastNavigationWorld::RemoveAgent(NavAgent& agent) {
    const auto it = agentOf_.find(&agent);
    if (it == agentOf_.end()) {
        return;
    }
    const RecastAgent* record = it->second;
    agentOf_.erase(it);
    agents_.erase(
        std::find_if(agents_.begin(), agents_.end(), [record](const auto& p) { return p.get() == record; }));
}

} // namespace Platform::RecastBackend
