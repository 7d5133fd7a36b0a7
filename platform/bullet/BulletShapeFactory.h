// Builds Bullet shapes from a collider's world geometry. A shape owns what it needs (triangle arrays for
// meshes), so dropping the returned holder frees everything.
#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ColliderGeometry.h"

namespace Platform::BulletBackend {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::vector<btScalar> vertexData;
    std::vector<int> indexData;
};

// movesWithBody: a mesh becomes its convex hull (Bullet cannot simulate a moving concave mesh).
std::unique_ptr<BuiltShape> BuildShape(const ColliderGeometry& g, bool movesWithBody);

} // namespace Platform::BulletBackend
