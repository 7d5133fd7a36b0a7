// A triangle mesh on the CPU: positions, normals, optional texture coordinates and indices. Triangles are
// wound so that Cross(b - a, c - a) points out of the surface (the renderer's front face for the
// left-handed world).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace Platform {

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    // One per vertex, or none.
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    // The box around the positions, as of the last RecalculateBounds.
    Vec3 boundsMin;
    Vec3 boundsMax;

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    // Appends a vertex and returns its index.
    std::uint32_t AddVertex(Vec3 position, Vec3 normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat-shaded triangle with its own three vertices.
    void AddFlatTriangle(Vec3 a, Vec3 b, Vec3 c);
    // Empties the mesh.
    void Clear();
    // Each vertex's normal from the triangles that use it (their outward normals weighted by area, then
    // made unit); a vertex no triangle uses keeps its normal.
    void RecalculateNormals();
    void RecalculateBounds();
};

} // namespace Platform
