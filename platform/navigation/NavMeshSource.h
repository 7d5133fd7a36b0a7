// The triangles a navmesh is built from: every static solid collider of a scene (no body, not a trigger)
// on the source layers. Boxes and meshes give their faces; spheres and capsules their bounding boxes.
// Triangles are wound so that cross(b - a, c - a) points out of the solid.
#pragma once

#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class Scene;

struct NavMeshSource {
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> triangles;  // three vertex indices per triangle
    Bounds bounds;

    bool IsEmpty() const { return triangles.empty(); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }

    // Collects the active static geometry of a scene.
    static NavMeshSource FromScene(const Scene& scene, LayerMask layers);
};

} // namespace Platform
