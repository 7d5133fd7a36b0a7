/*
 * Turns a collider's world geometry into a Bullet collision shape. BuildShape picks the builder by
 * shape kind and returns a holder; a mesh that is neither convex nor part of a moving body also
 * fills the holder's arrays, which its shape reads for as long as it lives.
 */
#include "platform/bullet/BulletShapeFactory.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "platform/bullet/BulletConvert.h"

namespace Platform::BulletBackend {

namespace {

// Bullet keeps a box's margin inside its extents; a box thinner than twice the margin gets a smaller one.
std::unique_ptr<btCollisionShape> BuildBox(Vec3 halfExtents) {
    auto box = std::make_unique<btBoxShape>(ToBt(halfExtents));
    // The test uses the half extent: with a margin of 0.04, a half extent of 0.05 is below 0.08,
    // so the margin becomes 0.025.
    const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    if (thinnest < 2.0f * box->getMargin()) {
        box->setMargin(thinnest * 0.5f);
    }
    return box;
}

std::unique_ptr<btCollisionShape> BuildCapsule(const ColliderGeometry& g) {
    // Bullet wants the length between the cap centres: height 2 with radius 0.5 gives 1.
    const float cylinder = g.height - 2.0f * g.radius;
    switch (g.axis) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(g.radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(g.radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(g.radius, cylinder);
    }
}

void BuildMesh(const ColliderGeometry& g, bool movesWithBody, BuiltShape& out) {
    const CollisionMesh& mesh = *g.mesh;
    if (g.convex || movesWithBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec3& v : mesh.vertices) {
            // Passing false puts off the bounds update, which recalcLocalAabb then does once for
            // the whole hull.
            hull->addPoint(ToBt(Vec3::Scale(v, g.meshScale)), false);
        }
        hull->recalcLocalAabb();
        out.shape = std::move(hull);
        return;
    }
    out.vertexData.reserve(mesh.vertices.size() * 3);
    for (const Vec3& v : mesh.vertices) {
        const Vec3 s = Vec3::Scale(v, g.meshScale);
        out.vertexData.insert(out.vertexData.end(), {s.x, s.y, s.z});
    }
    out.indexData = mesh.indices;
    // Bullet keeps these raw pointers, so both vectors must be full by now and must not grow
    // later.
    out.triangles = std::make_unique<btTriangleIndexVertexArray>(
        mesh.TriangleCount(), out.indexData.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(mesh.vertices.size()), out.vertexData.data(),
        static_cast<int>(3 * sizeof(btScalar)));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
}

} // namespace

std::unique_ptr<BuiltShape> BuildShape(const ColliderGeometry& g, bool movesWithBody) {
    auto out = std::make_unique<BuiltShape>();
    switch (g.shape) {
    case ColliderShape::Box:
        out->shape = BuildBox(g.halfExtents);
        break;
    case ColliderShape::Sphere:
        out->shape = std::make_unique<btSphereShape>(g.radius);
        break;
    case ColliderShape::Capsule:
        out->shape = BuildCapsule(g);
        break;
    case ColliderShape::Mesh:
        // Without triangles the holder still gets a shape, one that collides with nothing.
        if (g.mesh == nullptr || g.mesh->TriangleCount() == 0) {
            out->shape = std::make_unique<btEmptyShape>();
        } else {
            BuildMesh(g, movesWithBody, *out);
        }
        break;
    }
    return out;
}

} // namespace Platform::BulletBackend
