// What a PhysicsBody asks of the backend body behind it while the body is in a world. Backends implement
// it; the game never sees it. Velocities are world units (and radians) per second.
#pragma once

#include "platform/math/Vec3.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class RigidBodyLink {
public:
    virtual ~RigidBodyLink() = default;

    virtual Vec3 LinearVelocity() const = 0;
    virtual void SetLinearVelocity(Vec3 v) = 0;
    virtual Vec3 AngularVelocity() const = 0;
    virtual void SetAngularVelocity(Vec3 w) = 0;
    // A force in the given mode at the centre of mass (atPoint false) or at a world point.
    virtual void ApplyForce(Vec3 force, ForceMode mode, bool atPoint, Vec3 worldPoint) = 0;
    // The body's authored settings (mass, drag, gravity, constraints, kinematic flag) changed.
    virtual void SettingsChanged() = 0;
    virtual void Sleep() = 0;
    virtual void WakeUp() = 0;
    virtual bool IsSleeping() const = 0;
};

} // namespace Platform
