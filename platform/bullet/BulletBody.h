// The backend half of a PhysicsBody: a btRigidBody whose shape is its solid colliders (one shape as it
// is when it sits at the body's origin, else a compound). The centre of mass is the object's origin.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/bullet/BulletRest.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/RigidBodyLink.h"

namespace Platform::BulletBackend {

struct BulletCollider;
class BulletOverlapTracker;

class BulletBody final : public RigidBodyLink {
public:
    // tracker hears of every change to the body's shape or settings that leaves it asleep.
    BulletBody(PhysicsBody& body, btDiscreteDynamicsWorld& world, BulletOverlapTracker& tracker,
               float fixedStep);
    ~BulletBody() override;
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;

    PhysicsBody& Body() const { return *body_; }
    const btRigidBody& Rigid() const { return rigid_; }
    bool IsCompound() const { return compound_ != nullptr; }
    // The solid collider behind a contact on child index (ignored unless the shape is a compound).
    BulletCollider* SolidAt(int childIndex) const;
    const std::vector<BulletCollider*>& Solids() const { return solids_; }

    void AddSolid(BulletCollider& part);
    void RemoveSolid(BulletCollider& part);
    // Rebuilds the shape from the solids if they changed since the last build; true if it did.
    bool RebuildShapeIfDirty();
    void MarkShapeDirty() { shapeDirty_ = true; }
    // Moves a solid part within the body (its localInBody changed).
    void MovePart(BulletCollider& part);
    // Places the body at its object's world pose, keeping its velocity.
    void TeleportToObject();
    // Writes a simulated body's pose to its object.
    void WriteBack();
    // Not moving in the engine: asleep, or kinematic (moved by code only).
    bool IsStill() const { return !rigid_.isActive() || body_->IsKinematic(); }
    std::uint64_t syncedPose = 0;
    // Creation order, which orders the sync.
    std::uint32_t serial = 0;
    RestState rest;

    Vec3 LinearVelocity() const override;
    void SetLinearVelocity(Vec3 v) override;
    Vec3 AngularVelocity() const override;
    void SetAngularVelocity(Vec3 w) override;
    void ApplyForce(Vec3 force, ForceMode mode, bool atPoint, Vec3 worldPoint) override;
    void SettingsChanged() override;
    void Sleep() override;
    void WakeUp() override;
    bool IsSleeping() const override;

private:
    void ApplySettings();
    btVector3 InertiaIndependentTorque(const btVector3& angularAcceleration) const;

    PhysicsBody* body_;
    btDiscreteDynamicsWorld* world_;
    BulletOverlapTracker* tracker_;
    float fixedStep_;
    btEmptyShape emptyShape_;
    std::unique_ptr<btCompoundShape> compound_;
    btRigidBody rigid_;
    std::vector<BulletCollider*> solids_;
    bool shapeDirty_ = false;
    bool wasKinematic_ = false;
};

} // namespace Platform::BulletBackend
