// A mesh collider. Static geometry uses the triangles as they are; a mesh that moves with a body is
// always its convex hull (the engine cannot simulate a moving concave mesh), as is one marked convex.
#pragma once

#include "platform/physics/Collider.h"
#include "platform/reflect/AssetRef.h"

namespace Platform {

class MeshCollider final : public Collider {
    PLATFORM_BEHAVIOUR(MeshCollider)

public:
    ColliderShape Shape() const override { return ColliderShape::Mesh; }
    // The mesh asset, or null when none is set or it failed validation.
    const CollisionMesh* Mesh() const { return mesh_.Get(); }
    void SetMesh(const CollisionMesh* mesh);
    bool IsConvex() const { return convex_; }
    void SetConvex(bool convex);

    template <class V> void Visit(V& v) {
        VisitCommon(v);
        v("mesh", mesh_);
        v("convex", convex_);
    }
    // Reports a missing mesh and indices outside the vertex list (the mesh is then dropped).
    void Validate(FieldIssues& issues);

protected:
    void FillShape(ColliderGeometry& g, Vec3 worldScale) const override;

private:
    AssetRef<CollisionMesh> mesh_;
    bool convex_ = false;
};

} // namespace Platform
