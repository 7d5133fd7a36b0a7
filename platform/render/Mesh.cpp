/*
 * Builds an indexed triangle mesh and derives normals and bounds from it. Adding vertices does not
 * touch the bounds, so RecalculateBounds has to run after the positions change.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace Platform {

std::uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal) {
    positions.push_back(position);
    normals.push_back(normal);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Mesh::AddFlatTriangle(Vec3 a, Vec3 b, Vec3 c) {
    // The order of the corners decides the side: (0,0,0), (0,0,1), (1,0,0) gives a normal of
    // (0,1,0), and swapping the last two flips it.
    const Vec3 n = Vec3::Cross(b - a, c - a).Normalized();
    const std::uint32_t ia = AddVertex(a, n);
    const std::uint32_t ib = AddVertex(b, n);
    const std::uint32_t ic = AddVertex(c, n);
    AddTriangle(ia, ib, ic);
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    indices.clear();
    boundsMin = {};
    boundsMax = {};
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(positions.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i];
        const std::uint32_t b = indices[i + 1];
        const std::uint32_t c = indices[i + 2];
        // A triangle that names a missing vertex is skipped whole, which keeps the reads and sums
        // below in range.
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) {
            continue;
        }
        // Twice the triangle's area long, so larger triangles weigh more.
        const Vec3 n = Vec3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const std::uint32_t v : {a, b, c}) {
            sums[v] += n;
        }
    }
    // Existing normals survive the resize and new slots start as up. They remain where the sum is
    // zero: unused vertices, triangles without area, or normals that cancel out.
    normals.resize(positions.size(), Vec3::Up());
    for (std::size_t v = 0; v < positions.size(); ++v) {
        if (sums[v].SqrMagnitude() > 0.0f) {
            normals[v] = sums[v].Normalized();
        }
    }
}

void Mesh::RecalculateBounds() {
    // An empty mesh gets a zero box, since front() below needs at least one position.
    if (positions.empty()) {
        boundsMin = boundsMax = {};
        return;
    }
    boundsMin = boundsMax = positions.front();
    for (const Vec3 p : positions) {
        boundsMin = {std::min(boundsMin.x, p.x), std::min(boundsMin.y, p.y), std::min(boundsMin.z, p.z)};
        boundsMax = {std::max(boundsMax.x, p.x), std::max(boundsMax.y, p.y), std::max(boundsMax.z, p.z)};
    }
}

} // namespace Platform
