// A rigid body on a scene object. Its colliders are the solid colliders on its object and on descendants
// without a body of their own; its centre of mass is the object's origin. While the object is inactive
// the body is out of the world: velocities set then are kept for its return, forces are dropped.
// A kinematic body is moved by code, not simulated: its velocity reads zero, velocity writes and forces
// are ignored, and switching kinematic on or off again is harmless.
#pragma once

#include "platform/math/Quat.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class PhysicsWorld;
class RigidBodyLink;

// Axes along which the body neither moves nor turns (world axes).
struct BodyConstraints {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezePositionZ = false;
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    template <class V> void Visit(V& v) {
        v("freezePositionX", freezePositionX);
        v("freezePositionY", freezePositionY);
        v("freezePositionZ", freezePositionZ);
        v("freezeRotationX", freezeRotationX);
        v("freezeRotationY", freezeRotationY);
        v("freezeRotationZ", freezeRotationZ);
    }
};

class PhysicsBody final : public Behaviour {
    PLATFORM_BEHAVIOUR(PhysicsBody)

public:
    ~PhysicsBody() override;

    // Authored settings; call SettingsChanged after changing them on a live body.
    float mass = 1.0f;
    // Linear and angular drag: each step the velocity is divided by (1 + drag * dt).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    BodyConstraints constraints;

    template <class V> void Visit(V& v) {
        v("mass", mass);
        v("drag", drag);
        v("angularDrag", angularDrag);
        v("useGravity", useGravity);
        v("isKinematic", isKinematic_);
        v("constraints", constraints);
    }
    // Reports a mass that is not a positive number (repaired to 1) and drags that are negative or not
    // finite (repaired to 0).
    void Validate(FieldIssues& issues);
    void SettingsChanged();

    Vec3 Velocity() const;
    void SetVelocity(Vec3 v);
    // Radians per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 w);
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // A force applied at a world point also turns the body. In Acceleration mode the turn is
    // inertia-independent: dw = ((point - centre of mass) x a) * dt.
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    // Pushes the body away from centre with force * (1 - d / radius) for a centre of mass at distance
    // d < radius (nothing beyond). upwardsModifier lowers the centre used for the direction only.
    void AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Teleports the body's object (and so the body at the next step), keeping the velocity.
    void SetPosition(Vec3 worldPosition);
    void SetRotation(Quat worldRotation);
    Vec3 Position() const;
    Quat Rotation() const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    // Backends only: the backend body while this body is in a world (null: out of the world).
    void AttachLink(RigidBodyLink* link) { link_ = link; }
    RigidBodyLink* Link() const { return link_; }
    // Backends only: the velocities kept while the body is out of the world.
    Vec3 StoredVelocity() const { return storedVelocity_; }
    Vec3 StoredAngularVelocity() const { return storedAngularVelocity_; }
    void StoreVelocities(Vec3 v, Vec3 w);

private:
    bool isKinematic_ = false;
    Vec3 storedVelocity_;
    Vec3 storedAngularVelocity_;
    RigidBodyLink* link_ = nullptr;
    PhysicsWorld* world_ = nullptr;
};

} // namespace Platform
