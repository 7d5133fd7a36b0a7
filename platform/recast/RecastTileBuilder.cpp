/*
 * Cuts one square tile out of the source geometry and turns it into a block of Detour navmesh
 * data. BuildTile derives the Recast configuration, picks the triangles near the tile and passes
 * them through voxel fields, contours and polygon meshes, each stage reading the results of
 * earlier ones. Calls share no state, and the intermediate objects free themselves on every return
 * path. Only the final block leaves, and a stage that fails gives the same empty result as a tile
 * without ground.
 */
#include "platform/recast/RecastTileBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace Platform::RecastBackend {

namespace {

// Recast's recommended defaults for the contour and region stages, in cells.
constexpr float MAX_EDGE_LENGTH = 12.0f;
constexpr float MAX_SIMPLIFICATION_ERROR = 1.3f;
// Region sizes are given as the side of a square and squared in TileConfig: 8 becomes a minimum
// area of 64 cells, 20 a merge area of 400.
constexpr int MIN_REGION_SIDE = 8;
constexpr int MERGE_REGION_SIDE = 20;
constexpr int MAX_VERTS_PER_POLY = 6;
constexpr float DETAIL_SAMPLE_DISTANCE = 6.0f;
constexpr float DETAIL_SAMPLE_MAX_ERROR = 1.0f;
constexpr unsigned short WALKABLE_FLAG = 1;

// One deleter type with an overload per Recast object, so that Owned<T> picks the matching rcFree
// function by pointer type.
struct Deleters {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T> using Owned = std::unique_ptr<T, Deleters>;

rcConfig TileConfig(const NavMeshSource& source, const NavMeshBuildSettings& s, int tileX, int tileZ) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding never lets an agent through
    // where it does not fit or up a step it cannot take. With cells 0.25 high, a height of 1.8 is
    // 7.2 and becomes 8, while a climb of 0.4 is 1.6 and becomes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(MAX_EDGE_LENGTH / cfg.cs);
    cfg.maxSimplificationError = MAX_SIMPLIFICATION_ERROR;
    cfg.minRegionArea = MIN_REGION_SIDE * MIN_REGION_SIDE;
    cfg.mergeRegionArea = MERGE_REGION_SIDE * MERGE_REGION_SIDE;
    cfg.maxVertsPerPoly = MAX_VERTS_PER_POLY;
    cfg.tileSize = TILE_CELLS;
    // The border lets erosion and region building see the geometry beyond the tile's edge, so
    // neighbouring tiles agree where they meet. A radius of 0.6 with cells of 0.25 gives 3 cells,
    // a border of 6 and a width of 64 + 12 = 76.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = DETAIL_SAMPLE_DISTANCE * cfg.cs;
    cfg.detailSampleMaxError = DETAIL_SAMPLE_MAX_ERROR * cfg.ch;
    const float tileWidth = static_cast<float>(TILE_CELLS) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The box is the tile's own square widened by the border on each side. With cells of 0.25 a
    // tile is 16 wide, so tile 1 with a border of 6 cells spans 14.5 to 33.5, which is exactly the
    // 76 cells of cfg.width.
    cfg.bmin[0] = static_cast<float>(tileX) * tileWidth - border;
    cfg.bmin[1] = source.bounds.min.y;
    cfg.bmin[2] = static_cast<float>(tileZ) * tileWidth - border;
    cfg.bmax[0] = static_cast<float>(tileX + 1) * tileWidth + border;
    // The added agent height also keeps the box from being flat when the source is level.
    cfg.bmax[1] = source.bounds.max.y + s.agentHeight;
    cfg.bmax[2] = static_cast<float>(tileZ + 1) * tileWidth + border;
    return cfg;
}

// Triangles whose bounds reach into the tile (with its border), by index.
std::vector<int> TrianglesIn(const NavMeshSource& source, const rcConfig& cfg) {
    // Holds three vertex indices per picked triangle, not triangle numbers; they still point into
    // the whole source.vertices array.
    std::vector<int> picked;
    for (int t = 0; t < source.TriangleCount(); ++t) {
        float lo[2] = {1e30f, 1e30f};
        float hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &source.vertices[static_cast<std::size_t>(
                                                  source.triangles[static_cast<std::size_t>(t * 3 + k)]) *
                                              3];
            lo[0] = std::min(lo[0], v[0]);
            hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[1] = std::max(hi[1], v[2]);
        }
        // Compares bounding boxes in x and z only, as the tile box covers the source's full
        // height. A slanted triangle may be picked without touching the tile, which costs only
        // time because rasterising clips to the box.
        if (hi[0] >= cfg.bmin[0] && lo[0] <= cfg.bmax[0] && hi[1] >= cfg.bmin[2] && lo[1] <= cfg.bmax[2]) {
            picked.insert(picked.end(), source.triangles.begin() + t * 3,
                          source.triangles.begin() + t * 3 + 3);
        }
    }
    return picked;
}

} // namespace

TileData BuildTile(const NavMeshSource& source, const NavMeshBuildSettings& settings, int tileX, int tileZ,
                   int layer) {
    rcContext ctx(false);
    const rcConfig cfg = TileConfig(source, settings, tileX, tileZ);
    const std::vector<int> tris = TrianglesIn(source, cfg);
    if (tris.empty()) {
        return {};
    }
    const int nv = static_cast<int>(source.vertices.size() / 3);
    const int nt = static_cast<int>(tris.size() / 3);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return {};
    }
    // Areas start at 0, meaning not walkable, and the next call marks only triangles within the
    // slope limit. Steeper ones are still rasterised, so they stand as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, source.vertices.data(), nv, tris.data(), nt,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, source.vertices.data(), nv, tris.data(), areas.data(), nt, *solid,
                              cfg.walkableClimb)) {
        return {};
    }
    // The order matters: the first filter makes low obstacles such as kerbs walkable again, and
    // the next two then take away ledges and places with too little headroom, including any the
    // first one let in.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    // Each step needs the one before it, and the || chain stops at the first failure. Erosion
    // comes before the distance field so that regions form only where the agent's centre can
    // stand.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return {};
    }
    Owned<rcContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh> mesh(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // The polygon count is tested last because the mesh is only filled by then; ground that was
    // eroded away or filtered out ends here with no polygons.
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh) ||
        !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail) ||
        mesh->npolys == 0) {
        return {};
    }
    // Recast leaves the polygon flags at 0, and Detour's default query filter passes only polygons
    // with some flag set, so without this loop no path would be found.
    for (int i = 0; i < mesh->npolys; ++i) {
        mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? WALKABLE_FLAG : 0;
    }
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts of the same names in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.tileX = tileX;
    // Detour's tile grid has x and y, so the world's z goes into tileY; the layer tells apart
    // tiles at the same place.
    params.tileY = tileZ;
    params.tileLayer = layer;
    // The mesh's bounds are used rather than cfg's, because contour building has already taken the
    // border off them.
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    TileData out;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        return {};
    }
    return out;
}

} // namespace Platform::RecastBackend
