#include "platform/render/Mesh.h"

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
    const Vec3 n = Vec3::Cross(b - a, c - a).Normalized();
    const std::uint32_t ia = AddVertex(a, n);
    const std::uint32_t ib = AddVertex(b, n);
    const std::uint32_t ic = AddVertex(c, n);
    AddTriangle(ia, ib, ic);
}

} // namespace Platform
