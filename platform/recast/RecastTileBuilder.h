// Builds the Detour data of one navmesh tile from source triangles (the usual Recast pipeline:
// rasterise, filter, erode by the agent radius, regions, contours, polygons, detail mesh).
#pragma once

#include <vector>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshSource.h"

namespace Platform::RecastBackend {

// Cells along a tile's side.
inline constexpr int TILE_CELLS = 64;

struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

// The tile at (tileX, tileZ) of the grid anchored at the world origin; empty data when no walkable
// ground lies in it. The caller owns the returned data (Detour frees it when the tile is freed).
TileData BuildTile(const NavMeshSource& source, const NavMeshBuildSettings& settings, int tileX, int tileZ,
                   int layer);

} // namespace Platform::RecastBackend
