// SplineMeshGenerator: sweeps a spline mesh component's cross-section along its chain.
//   1. The cross-section: one point per key of the profile curve, with normal up and uv (t - 0.5, 0.5).
//   2. The sections: at d = 0, density, 2 x density, ... while d < totalDistance, and once more at
//      totalDistance, the cross-section turned by the point's rotation and moved to its position (normals
//      are the rotation applied to up).
//   3. The mesh: the sections' points in order, and between consecutive sections of k points two
//      triangles per pair of neighbouring points; then the bounds and the normals are recomputed from the
//      triangles. With no sections the mesh is left unchanged.
#pragma once

#include <vector>

#include "framework/spline/SplineMeshComponent.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/render/Mesh.h"

namespace Kelbrin::SplineMeshGenerator {

// Fills mesh with the component's sweep and returns it.
Platform::Mesh& GenerateMeshData(const SplineMeshComponent& splineMeshComponent, Platform::Mesh& mesh);
// The cross-section at the origin.
SplineLoopSet CalculateLoopSet(const SplineMeshComponent& component);
// Every section along the chain, in order.
std::vector<SplineLoopSet> CalculateAllLoopSet(const SplineMeshComponent& component,
                                               const SplineLoopSet& loopSet);
// The cross-section model turned by rotation and moved by offset.
SplineLoopSet CalculateLoopSetPosition(const SplineLoopSet& model, Platform::Vec3 offset,
                                       Platform::Quat rotation);
void ExportLoopsetsToMesh(const std::vector<SplineLoopSet>& splineLoopSets, Platform::Mesh& mesh);

} // namespace Kelbrin::SplineMeshGenerator
