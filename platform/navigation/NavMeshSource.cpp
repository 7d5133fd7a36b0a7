/*
 * Flattens the static solid colliders of a scene into one shared vertex and index list. FromScene
 * starts a recursive walk at each root; Collect picks the colliders and Builder appends their
 * world-space triangles to the source it was given. Mesh colliders bring their own triangles,
 * while other shapes end up as boxes. The bounds grow with each vertex, so vertices have to go in
 * through Vertex.
 */
#include "platform/navigation/NavMeshSource.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace Platform {

namespace {

// Corner i of a box: bit 0 picks +x, bit 1 +y, bit 2 +z.
Vec3 BoxCorner(const ColliderGeometry& g, int i) {
    const Vec3 h = g.halfExtents;
    const Vec3 local{(i & 1) != 0 ? h.x : -h.x, (i & 2) != 0 ? h.y : -h.y, (i & 4) != 0 ? h.z : -h.z};
    return g.position + g.rotation * local;
}

// Faces of a box as corner quads, each listed so that its two triangles point outwards.
constexpr int BOX_QUADS[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                 {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};

class Builder {
public:
    explicit Builder(NavMeshSource& out) : out_(out) {}

    int Vertex(Vec3 v) {
        // The first vertex starts the bounds as a single point, so the default Bounds value never
        // counts as geometry.
        if (out_.vertices.empty()) {
            out_.bounds = {v, v};
        }
        out_.bounds.Encapsulate(v);
        out_.vertices.insert(out_.vertices.end(), {v.x, v.y, v.z});
        // Three floats make a vertex: with 6 floats after the insert, the new vertex has index 1.
        return static_cast<int>(out_.vertices.size() / 3) - 1;
    }
    void Triangle(int a, int b, int c) { out_.triangles.insert(out_.triangles.end(), {a, b, c}); }

    void Box(const ColliderGeometry& g) {
        int corner[8];
        for (int i = 0; i < 8; ++i) {
            corner[i] = Vertex(BoxCorner(g, i));
        }
        // Face {0, 2, 3, 1} gives triangles 0-2-3 and 0-3-1. On a unit box the first has
        // cross((0,1,0), (1,1,0)) = (0,0,-1), which points out of the -z face.
        for (const auto& q : BOX_QUADS) {
            Triangle(corner[q[0]], corner[q[1]], corner[q[2]]);
            Triangle(corner[q[0]], corner[q[2]], corner[q[3]]);
        }
    }

    void Mesh(const ColliderGeometry& g) {
        // Mesh indices start at 0 for each mesh, so they are shifted by the vertices already
        // collected: after one box, index 2 becomes 10.
        const int first = static_cast<int>(out_.vertices.size() / 3);
        for (int i = 0; i < static_cast<int>(g.mesh->vertices.size()); ++i) {
            Vertex(g.MeshVertex(i));
        }
        for (int index : g.mesh->indices) {
            out_.triangles.push_back(first + index);
        }
    }

    void Add(const Collider& collider) {
        ColliderGeometry g = collider.WorldGeometry();
        if (g.shape == ColliderShape::Mesh && g.mesh != nullptr) {
            Mesh(g);
            return;
        }
        if (g.shape != ColliderShape::Box) {
            const Bounds b = g.WorldBounds();
            g.position = b.Center();
            // The bounds are already aligned to the world axes, so keeping the shape's own
            // rotation would turn the box a second time.
            g.rotation = Quat::Identity();
            g.halfExtents = b.Size() * 0.5f;
        }
        Box(g);
    }

private:
    NavMeshSource& out_;
};

void Collect(const SceneObject& object, LayerMask layers, Builder& builder) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (int i = 0; i < object.BehaviourCount(); ++i) {
        const auto* collider = dynamic_cast<const Collider*>(&object.BehaviourAt(i));
        // The layer range is tested before the shift, which is undefined for a negative count or
        // one as wide as the mask.
        if (collider != nullptr && collider->IsInWorld() && !collider->IsTrigger() &&
            collider->AttachedBody() == nullptr && object.layer >= 0 && object.layer < LAYER_COUNT &&
            (layers & (1u << object.layer)) != 0) {
            builder.Add(*collider);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        Collect(*object.Child(i), layers, builder);
    }
}

} // namespace

NavMeshSource NavMeshSource::FromScene(const Scene& scene, LayerMask layers) {
    NavMeshSource source;
    Builder builder(source);
    for (int i = 0; i < scene.RootCount(); ++i) {
        Collect(scene.RootAt(i), layers, builder);
    }
    return source;
}

} // namespace Platform
