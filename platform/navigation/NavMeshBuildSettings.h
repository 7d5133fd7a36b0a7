// How navmeshes are built from a map's static geometry: the agent size they are carved for and the voxel
// resolution. The host hands them to the navigation world, which checks them with Validate.
#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/FieldIssue.h"

namespace Platform {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // Highest step an agent walks up, and steepest walkable slope in degrees.
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    // Voxel size across and up, in units.
    float cellSize = 0.25f;
    float cellHeight = 0.2f;
    // Static solid colliders on these layers are the walkable geometry (and the obstacles on it).
    LayerMask sourceLayers = ALL_LAYERS;

    template <class V> void Visit(V& v) {
        v("agentRadius", agentRadius);
        v("agentHeight", agentHeight);
        v("agentMaxClimb", agentMaxClimb);
        v("agentMaxSlope", agentMaxSlope);
        v("cellSize", cellSize);
        v("cellHeight", cellHeight);
        v("sourceLayers", sourceLayers);
    }
    // Reports sizes that are not positive numbers, a climb that is negative or not finite and a slope
    // outside 0..90, and repairs them to the defaults.
    void Validate(FieldIssues& issues);
};

} // namespace Platform
