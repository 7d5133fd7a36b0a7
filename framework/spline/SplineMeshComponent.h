// SplineMeshComponent: a chain of curve nodes on a scene object, and the ribbon or tube mesh swept along it
// (SplineMeshGenerator). Each node has a position and rotation (its own object) and a control point after
// it; the segment from a node to the next is a quadratic Bezier curve whose length is authored as the
// node's distanceToNextNode. Node positions and rotations are taken in the component object's own space,
// so the mesh sits under its object. The mesh is built when the component wakes and shown by meshFilter.
#pragma once

#include <vector>

#include "platform/math/Curve.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/reflect/Handle.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace Kelbrin {

// One node of the chain.
struct SplineNode {
    Platform::Handle<Platform::SceneObject> nodeTransform;
    // The curve's control point after this node.
    Platform::Handle<Platform::SceneObject> controlPoint;
    // The length given to the segment that starts here.
    float distanceToNextNode = 0.0f;

    template <class V> void Visit(V& v) {
        v("nodeTransform", nodeTransform);
        v("controlPoint", controlPoint);
        v("distanceToNextNode", distanceToNextNode);
    }
};

// A point on the spline.
struct NodePoint {
    Platform::Vec3 position;
    Platform::Quat rotation;
};

// One cross-section: its points, their normals and texture coordinates.
struct SplineLoopSet {
    std::vector<Platform::Vec3> positions;
    std::vector<Platform::Vec3> normals;
    std::vector<Platform::Vec2> uvs;
};

class SplineMeshComponent final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(SplineMeshComponent)

public:
    Platform::Handle<Platform::MeshFilter> meshFilter;
    Platform::Handle<Platform::MeshRenderer> meshRenderer;
    std::vector<SplineNode> nodes;
    float splineWidth = 1.0f;
    float splineHeight = 1.0f;
    // The distance between two cross-sections.
    float splineDensity = 0.2f;
    bool isLoop = false;
    // The sum of the segment lengths.
    float totalDistance = 0.0f;
    // The cross-section's profile: a key at time t and value v is the point ((t - 0.5) x width, v x height).
    Platform::Curve shape = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    // Editor display size of the nodes.
    float nodeSize = 0.5f;

    template <class V> void Visit(V& v) {
        v("meshFilter", meshFilter);
        v("meshRenderer", meshRenderer);
        v("nodes", nodes);
        v("splineWidth", splineWidth);
        v("splineHeight", splineHeight);
        v("splineDensity", splineDensity);
        v("isLoop", isLoop);
        v("totalDistance", totalDistance);
        v("shape", shape);
        v("nodeSize", nodeSize);
    }
    // Reports a density not above 0 (the sweep would never end) and a negative total or segment length.
    void Validate(Platform::FieldIssues& issues);

    // The point at distance along the chain, moved by offset: looping chains wrap round, open ones stop at
    // their last node. Nodes without an object are left out; with none the point is offset itself.
    NodePoint GetPoint(float distance, Platform::Vec3 offset) const;

    // The generated mesh (empty before the component wakes).
    const Platform::Mesh& GetMesh() const { return mesh_; }
    // Builds the mesh again from the nodes and hands it to meshFilter.
    void Rebuild();

    void Awake() override;

private:
    Platform::Mesh mesh_;
};

} // namespace Kelbrin
