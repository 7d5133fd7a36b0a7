// Small value types shared by the physics behaviours, the world interface and its backends.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec3.h"

namespace Platform {

class Collider;
class PhysicsBody;
class SceneObject;

// How AddForce changes a body's velocity. Force and Acceleration accumulate and act in the next step
// (then clear); Impulse and VelocityChange change the velocity at once, so the next read sees them.
enum class ForceMode {
    Force,          // dv = F * dt / m
    Acceleration,   // dv = a * dt, whatever the mass
    Impulse,        // dv = J / m
    VelocityChange, // dv = v
};

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

// A set of physics layers, bit i standing for layer i.
using LayerMask = std::uint32_t;
inline constexpr int LAYER_COUNT = 32;
inline constexpr LayerMask ALL_LAYERS = 0xffffffffu;

// A world axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    // The point of the box closest to p (p itself when inside).
    Vec3 ClosestPoint(Vec3 p) const;
    void Encapsulate(Vec3 p);
};

struct RaycastHit {
    // The hit collider's own scene object.
    SceneObject* object = nullptr;
    Collider* collider = nullptr;
    // The body the collider moves with, or null for static geometry.
    PhysicsBody* body = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

struct ContactPoint {
    Vec3 point;
    // Points from the other collider towards the receiving one.
    Vec3 normal;
    // Negative while the shapes penetrate.
    float separation = 0.0f;
};

// What a contact enter or exit hands to the behaviours of one side.
struct Collision {
    // The receiving side's collider and the other side's.
    Collider* collider = nullptr;
    Collider* other = nullptr;
    PhysicsBody* otherBody = nullptr;
    // Empty on exit.
    std::vector<ContactPoint> contacts;
    // Velocity of the receiving side minus the other's, in world units per second.
    Vec3 relativeVelocity;
};

} // namespace Platform
