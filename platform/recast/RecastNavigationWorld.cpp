/*
 * Holds one tiled Detour mesh shared by the scenes and one crowd that walks on it. BuildScene
 * turns a scene's walkable source into tiles, on a layer of its own so that scenes can overlap in
 * the same tile cells, and keeps their references for RemoveScene. Update puts the crowd step
 * between two passes over the agents. agents_ owns the agent records, while agentOf_ finds them by
 * NavAgent, so the two must change together.
 */
#include "platform/recast/RecastNavigationWorld.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/navigation/NavMeshSource.h"
#include "platform/recast/RecastTileBuilder.h"
#include "util/Assert.h"

namespace Platform::RecastBackend {

namespace {

constexpr int MAX_POLYS_PER_TILE = 4096;
constexpr int MAX_NODES = 2048;
constexpr float MAX_AGENT_RADIUS = 2.0f;

// The range of tile indices along one axis that covers low..high, in double so that no coordinate
// overflows an index; the count is 0 for bounds that are not finite.
struct TileSpan {
    double first = 0.0;
    double count = 0.0;
};

// With tiles 10 wide, -5..25 gives first -1 and last 2, hence 4 tiles. A high bound exactly on an
// edge takes in the tile beyond it.
TileSpan TilesCovering(float low, float high, float tileWidth) {
    const double first = std::floor(static_cast<double>(low) / tileWidth);
    const double last = std::floor(static_cast<double>(high) / tileWidth);
    return std::isfinite(first) && std::isfinite(last) ? TileSpan{first, last - first + 1.0} : TileSpan{};
}

// A tile count as written: "40", "1e+30".
std::string CountText(double count) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, count);
    // to_chars writes no terminating null, so the end pointer sets the length; the shortest form
    // of a double fits in 32 characters.
    return std::string(buffer, written.ptr);
}

} // namespace

RecastNavigationWorld::RecastNavigationWorld(const NavMeshBuildSettings& settings, int maxAgents)
    : settings_(settings), navMesh_(dtAllocNavMesh()), query_(dtAllocNavMeshQuery()), crowd_(dtAllocCrowd()) {
    FieldIssues issues;
    settings_.Validate(issues);
    MORVALT_ASSERT(issues.empty(), "navmesh build settings out of range: check the sizes, climb and slope");
    dtNavMeshParams params{};
    params.tileWidth = static_cast<float>(TILE_CELLS) * settings_.cellSize;
    // Detour's tileHeight is the size along z, not the vertical extent, so tiles are square on the
    // ground.
    params.tileHeight = params.tileWidth;
    params.maxTiles = MAX_TILES;
    params.maxPolys = MAX_POLYS_PER_TILE;
    // Query and crowd are set up on the mesh, so it must be initialised first; the chain stops at
    // the first failure.
    const bool ready = dtStatusSucceed(navMesh_->init(&params)) &&
                       dtStatusSucceed(query_->init(navMesh_.get(), MAX_NODES)) &&
                       crowd_->init(maxAgents, MAX_AGENT_RADIUS, navMesh_.get());
    MORVALT_ASSERT(ready, "navmesh limits out of Detour's range");
    // Filter 0 is the one RecastAgent searches with. The mask admits polygons with any flag bit
    // set; one with no flags stays excluded.
    crowd_->getEditableFilter(0)->setIncludeFlags(0xffff);
}

RecastNavigationWorld::~RecastNavigationWorld() {
    // Destroying a RecastAgent uses both the crowd and its NavAgent, so the records must be gone
    // while both still exist.
    MORVALT_ASSERT(agents_.empty(),
                   "unload the scenes (or destroy their objects) before the navigation world");
}

int RecastNavigationWorld::LayerFor(const Scene& scene) {
    const auto it = layerOf_.find(&scene);
    if (it != layerOf_.end()) {
        return it->second;
    }
    // Takes the lowest free number: with 0 and 2 in use, the next scene gets 1.
    int layer = 0;
    while (
        std::any_of(layerOf_.begin(), layerOf_.end(), [layer](const auto& e) { return e.second == layer; })) {
        ++layer;
    }
    layerOf_[&scene] = layer;
    return layer;
}

NavigationWorld::BuildResult RecastNavigationWorld::BuildScene(const Scene& scene) {
    // Removing first makes a rebuild replace the old tiles, and leaves none behind if the scene is
    // now empty or refused.
    RemoveScene(scene);
    const NavMeshSource source = NavMeshSource::FromScene(scene, settings_.sourceLayers);
    if (source.IsEmpty()) {
        return {};
    }
    const float tileWidth = static_cast<float>(TILE_CELLS) * settings_.cellSize;
    const TileSpan xs = TilesCovering(source.bounds.min.x, source.bounds.max.x, tileWidth);
    const TileSpan zs = TilesCovering(source.bounds.min.z, source.bounds.max.z, tileWidth);
    // Every tile of the range is built, so the range is bounded, not only the tiles with ground.
    if (!(xs.count * zs.count <= MAX_TILES) || xs.count == 0.0) {
        return {0, "its walkable ground spans " + CountText(xs.count) + " x " + CountText(zs.count) +
                       " tiles of " + CountText(tileWidth) + " units; the navmesh holds " +
                       std::to_string(MAX_TILES)};
    }
    const int layer = LayerFor(scene);
    // The entry exists even if no tile is added, and RemoveScene relies on it to release the
    // layer.
    std::vector<dtTileRef>& tiles = tilesOf_[&scene];
    const auto firstX = static_cast<int>(xs.first);
    const auto firstZ = static_cast<int>(zs.first);
    for (int z = firstZ; z < firstZ + static_cast<int>(zs.count); ++z) {
        for (int x = firstX; x < firstX + static_cast<int>(xs.count); ++x) {
            const TileData data = BuildTile(source, settings_, x, z, layer);
            dtTileRef ref = 0;
            // DT_TILE_FREE_DATA hands the buffer to the mesh only when addTile succeeds; after a
            // failure it is still owned here and freed below.
            if (data.data != nullptr &&
                dtStatusSucceed(navMesh_->addTile(data.data, data.size, DT_TILE_FREE_DATA, 0, &ref))) {
                tiles.push_back(ref);
            } else if (data.data != nullptr) {
                dtFree(data.data);
            }
        }
    }
    return {static_cast<int>(tiles.size()), {}};
}

void RecastNavigationWorld::RemoveScene(const Scene& scene) {
    const auto it = tilesOf_.find(&scene);
    if (it == tilesOf_.end()) {
        return;
    }
    for (dtTileRef ref : it->second) {
        // The null outputs are fine because the mesh owns the tile data and frees it itself.
        navMesh_->removeTile(ref, nullptr, nullptr);
    }
    tilesOf_.erase(it);
    layerOf_.erase(&scene);
}

void RecastNavigationWorld::Update(float dt) {
    // The whole group is seated before the crowd moves it, since agents steer around one another.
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
        // The constructor seats the agent and attaches the link. Records sit behind unique_ptr, so
        // the pointers in agentOf_ survive growth of the vector.
        agents_.push_back(std::make_unique<RecastAgent>(agent, *crowd_, *query_));
        agentOf_[&agent] = agents_.back().get();
    }
}

void RecastNavigationWorld::RemoveAgent(NavAgent& agent) {
    const auto it = agentOf_.find(&agent);
    if (it == agentOf_.end()) {
        return;
    }
    // Copied out because erasing the map entry invalidates it. Erasing the vector element then
    // destroys the record, which leaves the crowd and detaches the link.
    const RecastAgent* record = it->second;
    agentOf_.erase(it);
    agents_.erase(
        std::find_if(agents_.begin(), agents_.end(), [record](const auto& p) { return p.get() == record; }));
}

} // namespace Platform::RecastBackend
