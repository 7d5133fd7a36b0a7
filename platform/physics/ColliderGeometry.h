// A collider's shape in world units (its object's world scale applied) and its world placement. The
// backend builds its shapes from it; bounds and closest-point queries are answered from it directly.
#pragma once

#include "platform/math/Quat.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    // World position of the collider's centre and its world rotation.
    Vec3 position;
    Quat rotation;
    // Box.
    Vec3 halfExtents;
    // Sphere and capsule; capsule height is tip to tip and never below 2 * radius.
    float radius = 0.0f;
    float height = 0.0f;
    // Capsule axis in the collider's frame: 0 x, 1 y, 2 z.
    int axis = 1;
    // Mesh: the shared vertex data, the scale applied to it, and whether it is treated as its hull.
    const CollisionMesh* mesh = nullptr;
    Vec3 meshScale = Vec3::One();
    bool convex = false;

    // Whether o has the same shape and size (placement ignored).
    bool SameShape(const ColliderGeometry& o) const;
    Bounds WorldBounds() const;
    // The exact closest point of the solid to p (p itself inside); concave meshes answer with their
    // bounds.
    Vec3 ClosestPoint(Vec3 p) const;
    // The capsule's inner segment end points (world).
    void CapsuleSegment(Vec3& a, Vec3& b) const;
    Vec3 MeshVertex(int index) const;
};

// The smallest scale magnitude handed to the physics engine; smaller (and zero) scales are clamped to it.
inline constexpr float MIN_COLLIDER_SCALE = 0.001f;

} // namespace Platform
