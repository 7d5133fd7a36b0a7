/*
 * Builds the sweep in three stages: a flat profile, placed copies of it along the chain, and one
 * mesh joining them. The profile is computed once and shared by all sections, so they have equal
 * point counts, which the triangle indexing relies on. Distances are turned into positions by the
 * component's GetPoint.
 */
#include "framework/spline/SplineMeshGenerator.h"

namespace Kelbrin::SplineMeshGenerator {

Platform::Mesh& GenerateMeshData(const SplineMeshComponent& splineMeshComponent, Platform::Mesh& mesh) {
    ExportLoopsetsToMesh(CalculateAllLoopSet(splineMeshComponent, CalculateLoopSet(splineMeshComponent)),
                         mesh);
    return mesh;
}

SplineLoopSet CalculateLoopSet(const SplineMeshComponent& component) {
    SplineLoopSet set;
    for (const Platform::Curve::Key& key : component.shape.keys) {
        set.positions.push_back(
            {(key.time - 0.5f) * component.splineWidth, key.value * component.splineHeight, 0.0f});
        set.normals.push_back(Platform::Vec3::Up());
        set.uvs.push_back({key.time - 0.5f, 0.5f});
    }
    return set;
}

std::vector<SplineLoopSet> CalculateAllLoopSet(const SplineMeshComponent& component,
                                               const SplineLoopSet& loopSet) {
    std::vector<SplineLoopSet> sections;
    const auto place = [&](float distance) {
        const NodePoint point = component.GetPoint(distance, Platform::Vec3::Zero());
        sections.push_back(CalculateLoopSetPosition(loopSet, point.position, point.rotation));
    };
    // Single precision on purpose: the steps are summed as the authored spacing adds up.
    if (component.splineDensity > 0.0f) {
        // A total of 1.0 with a density of 0.4 gives sections at 0, 0.4 and 0.8, and the call
        // after the loop adds the one at 1.0. A density of 0 would never advance d, hence the
        // guard.
        for (float d = 0.0f; d < component.totalDistance; d += component.splineDensity) {
            place(d);
        }
    }
    // On a looping chain this distance wraps to 0, so the last section lies on the first and
    // closes the sweep with its own set of points.
    place(component.totalDistance);
    return sections;
}

SplineLoopSet CalculateLoopSetPosition(const SplineLoopSet& model, Platform::Vec3 offset,
                                       Platform::Quat rotation) {
    SplineLoopSet placed;
    for (const Platform::Vec3 p : model.positions) {
        // The turn comes before the move because the model is built around the origin; the other
        // order would swing the section about the component's origin.
        placed.positions.push_back(rotation * p + offset);
        placed.normals.push_back(rotation * Platform::Vec3::Up());
    }
    placed.uvs = model.uvs;
    return placed;
}

void ExportLoopsetsToMesh(const std::vector<SplineLoopSet>& splineLoopSets, Platform::Mesh& mesh) {
    if (splineLoopSets.empty()) {
        return;
    }
    mesh.Clear();
    for (const SplineLoopSet& set : splineLoopSets) {
        mesh.positions.insert(mesh.positions.end(), set.positions.begin(), set.positions.end());
        mesh.normals.insert(mesh.normals.end(), set.normals.begin(), set.normals.end());
        mesh.uvs.insert(mesh.uvs.end(), set.uvs.begin(), set.uvs.end());
    }
    std::uint32_t a = 0;
    for (std::size_t s = 0; s + 1 < splineLoopSets.size(); ++s) {
        const auto k = static_cast<std::uint32_t>(splineLoopSets[s].positions.size());
        // a and b are the first point indices of this section and the next. With two points per
        // section, the first pair gives a = 0 and b = 2, so the triangles are (0, 2, 1) and (2, 3,
        // 1).
        const std::uint32_t b = a + k;
        for (std::uint32_t j = 0; j + 1 < k; ++j) {
            mesh.AddTriangle(a + j, b + j, a + j + 1);
            mesh.AddTriangle(b + j, b + j + 1, a + j + 1);
        }
        a = b;
    }
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
}

} // namespace Kelbrin::SplineMeshGenerator
