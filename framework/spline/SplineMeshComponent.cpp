/*
 * Evaluates a chain of quadratic curves by distance and keeps the mesh swept along it. GetPoint
 * first gathers the usable nodes in local space, then walks their authored lengths to find the
 * segment, and finally blends position and rotation within it. Rebuild passes the component to the
 * generator, which calls GetPoint back for each cross-section.
 */
#include "framework/spline/SplineMeshComponent.h"

#include <algorithm>
#include <cmath>

#include "framework/spline/SplineMeshGenerator.h"
#include "platform/reflect/FieldChecks.h"

namespace Kelbrin {

namespace {

// A node in the component object's space.
struct LocalNode {
    Platform::Vec3 position;
    Platform::Vec3 control;
    Platform::Quat rotation;
    float length = 0.0f;
};

} // namespace

void SplineMeshComponent::Validate(Platform::FieldIssues& issues) {
    Platform::RequirePositive(splineDensity, 0.2f, "splineDensity", issues);
    Platform::RequireNotNegative(totalDistance, 0.0f, "totalDistance", issues);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Platform::RequireNotNegative(nodes[i].distanceToNextNode, 0.0f,
                                     Platform::IndexedPath("nodes", i) + ".distanceToNextNode", issues);
    }
}

NodePoint SplineMeshComponent::GetPoint(float distance, Platform::Vec3 offset) const {
    const Platform::SceneObject& self = GetSceneObject();
    const Platform::Quat toLocal = self.Rotation().Inverse();
    std::vector<LocalNode> chain;
    for (const SplineNode& node : nodes) {
        const Platform::SceneObject* at = node.nodeTransform.Get();
        if (at == nullptr) {
            continue;
        }
        const Platform::SceneObject* control = node.controlPoint.Get();
        const Platform::Vec3 position = self.InverseTransformPoint(at->Position());
        // A missing control point falls back to the node's own position, which makes the segment
        // straight but unevenly paced: t = 0.5 then lies a quarter of the way along.
        chain.push_back({position,
                         control != nullptr ? self.InverseTransformPoint(control->Position()) : position,
                         toLocal * at->Rotation(), node.distanceToNextNode});
    }
    if (chain.empty()) {
        return {offset, Platform::Quat::Identity()};
    }
    const std::size_t n = chain.size();
    std::size_t i = 0;
    float rest = distance;
    if (isLoop) {
        // With lengths 2 and 3 and a total of 5, distance 7 becomes 2, and distance -1 becomes 4,
        // which is 2 into the second segment.
        rest = totalDistance > 0.0f ? std::fmod(distance, totalDistance) : 0.0f;
        rest = rest < 0.0f ? rest + totalDistance : rest;
        // The walked limit ends the loop after one round even if the lengths add up to less than
        // totalDistance.
        for (std::size_t walked = 0; walked < n && rest > chain[i].length; ++walked) {
            rest -= chain[i].length;
            i = (i + 1) % n;
        }
    } else if (distance >= totalDistance) {
        // Past the end: the last node itself.
        i = n - 1;
        // Start and end are both the last node here, so t comes out as 1, or 0 for a zero length,
        // and either gives that node.
        rest = chain[i].length;
    } else {
        while (i + 1 < n && rest > chain[i].length) {
            rest -= chain[i].length;
            ++i;
        }
    }
    const std::size_t j = isLoop ? (i + 1) % n : std::min(i + 1, n - 1);
    const float t = chain[i].length > 0.0f ? rest / chain[i].length : 0.0f;
    const Platform::Vec3 p0 = chain[i].position + offset;
    const Platform::Vec3 c = chain[i].control + offset;
    const Platform::Vec3 p1 = chain[j].position + offset;
    const float u = 1.0f - t;
    // The three weights add up to 1, so the offset added to each point moves the result by exactly
    // offset, not turned by the node rotation.
    const Platform::Vec3 position = p0 * (u * u) + c * (2.0f * t * u) + p1 * (t * t);
    return {position,
            Platform::Quat::LerpNormalized(chain[i].rotation, chain[j].rotation, std::clamp(t, 0.0f, 1.0f))};
}

void SplineMeshComponent::Rebuild() {
    SplineMeshGenerator::GenerateMeshData(*this, mesh_);
    if (Platform::MeshFilter* filter = meshFilter.Get()) {
        filter->SetMesh(&mesh_);
    }
}

void SplineMeshComponent::Awake() {
    Rebuild();
}

} // namespace Kelbrin
