/*
 * Holds a mesh reference and a convex flag, and checks the mesh before its indices are used to
 * look up vertices.
 */
#include "platform/physics/MeshCollider.h"

#include <string>

#include "platform/reflect/FieldChecks.h"

namespace Platform {

void MeshCollider::SetMesh(const CollisionMesh* mesh) {
    // Unlike the other setters this does not compare first, so setting the same mesh again also
    // counts as a change.
    mesh_ = mesh;
    MarkShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex_ != convex) {
        convex_ = convex;
        MarkShapeChanged();
    }
}

void MeshCollider::Validate(FieldIssues& issues) {
    if (!mesh_) {
        issues.push_back({"mesh", "is missing"});
        return;
    }
    if (mesh_->indices.size() % 3 != 0) {
        issues.push_back({"mesh.indices", "count is not a multiple of 3"});
        mesh_ = {};
        return;
    }
    const int vertexCount = static_cast<int>(mesh_->vertices.size());
    for (std::size_t i = 0; i < mesh_->indices.size(); ++i) {
        const int index = mesh_->indices[i];
        if (index < 0 || index >= vertexCount) {
            issues.push_back({IndexedPath("mesh.indices", i),
                              "index " + std::to_string(index) + " is outside the vertex list"});
            // Only this collider's reference is dropped. The loop must end here, since it reads
            // through that reference, so just the first bad index is reported.
            mesh_ = {};
            return;
        }
    }
}

void MeshCollider::FillShape(ColliderGeometry& g, Vec3 worldScale) const {
    // The pointer may be null; WorldBounds and ClosestPoint then fall back to the collider's
    // position.
    g.mesh = mesh_.Get();
    g.meshScale = worldScale;
    g.convex = convex_;
}

} // namespace Platform
