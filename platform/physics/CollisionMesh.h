// A triangle mesh asset for mesh colliders and navmesh sources. Triangles are wound so that
// cross(b - a, c - a) points out of the solid (clockwise seen from outside in our left-handed world).
#pragma once

#include <vector>

#include "platform/math/Vec3.h"
#include "platform/reflect/Asset.h"

namespace Platform {

struct CollisionMesh final : Asset {
    std::vector<Vec3> vertices;
    // Three vertex indices per triangle.
    std::vector<int> indices;

    template <class V> void Visit(V& v) {
        v("vertices", vertices);
        v("indices", indices);
    }

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

} // namespace Platform
