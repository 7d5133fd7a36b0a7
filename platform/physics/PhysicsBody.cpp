/*
 * Routes a body's motion either to the backend link, while one is attached, or to two stored
 * vectors while there is none. Enabling looks up the world and registers with it; disabling or
 * destruction unregisters. The kinematic flag is tested apart from the link, so it masks
 * velocities in both states. Pose goes straight to the scene object.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBodyLink.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

PhysicsBody::~PhysicsBody() {
    // Null once OnDisable has run, so a body disabled before its destruction is not removed twice.
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
    }
}

void PhysicsBody::Validate(FieldIssues& issues) {
    RequirePositive(mass, 1.0f, "mass", issues);
    RequireNotNegative(drag, 0.0f, "drag", issues);
    RequireNotNegative(angularDrag, 0.0f, "angularDrag", issues);
}

void PhysicsBody::SettingsChanged() {
    if (link_ != nullptr) {
        link_->SettingsChanged();
    }
}

Vec3 PhysicsBody::Velocity() const {
    if (isKinematic_) {
        return Vec3::Zero();
    }
    return link_ != nullptr ? link_->LinearVelocity() : storedVelocity_;
}

void PhysicsBody::SetVelocity(Vec3 v) {
    if (isKinematic_) {
        return;
    }
    if (link_ != nullptr) {
        link_->SetLinearVelocity(v);
    } else {
        storedVelocity_ = v;
    }
}

Vec3 PhysicsBody::AngularVelocity() const {
    if (isKinematic_) {
        return Vec3::Zero();
    }
    return link_ != nullptr ? link_->AngularVelocity() : storedAngularVelocity_;
}

void PhysicsBody::SetAngularVelocity(Vec3 w) {
    if (isKinematic_) {
        return;
    }
    if (link_ != nullptr) {
        link_->SetAngularVelocity(w);
    } else {
        storedAngularVelocity_ = w;
    }
}

// A velocity stored before the switch to kinematic is hidden, not cleared: without a link it reads
// back once the flag is off again.
void PhysicsBody::SetKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) {
        return;
    }
    isKinematic_ = isKinematic;
    SettingsChanged();
}

void PhysicsBody::AddForce(Vec3 force, ForceMode mode) {
    if (link_ != nullptr && !isKinematic_) {
        link_->ApplyForce(force, mode, false, Vec3::Zero());
    }
}

void PhysicsBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (link_ != nullptr && !isKinematic_) {
        link_->ApplyForce(force, mode, true, worldPoint);
    }
}

void PhysicsBody::AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier,
                                    ForceMode mode) {
    const Vec3 position = Position();
    const float distance = Vec3::Distance(position, centre);
    // With distance never negative, passing this check means radius is above zero, so the division
    // below is defined. The negated form also returns on NaN.
    if (!(distance < radius)) {
        return;
    }
    // For a body 3 units along x from centre and upwardsModifier 4, the direction is (3, 4, 0) /
    // 5, so the push tilts upwards.
    Vec3 direction = (position - (centre - Vec3::Up() * upwardsModifier)).Normalized();
    // A zero direction would cancel the push, so straight up stands in.
    if (direction == Vec3::Zero()) {
        direction = Vec3::Up();
    }
    // Force 100 at distance 2 of radius 8 gives 100 * (1 - 0.25) = 75.
    AddForce(direction * (force * (1.0f - distance / radius)), mode);
}

void PhysicsBody::SetPosition(Vec3 worldPosition) {
    GetSceneObject().SetPosition(worldPosition);
}

void PhysicsBody::SetRotation(Quat worldRotation) {
    GetSceneObject().SetRotation(worldRotation);
}

Vec3 PhysicsBody::Position() const {
    return GetSceneObject().Position();
}

Quat PhysicsBody::Rotation() const {
    return GetSceneObject().Rotation();
}

void PhysicsBody::Sleep() {
    if (link_ != nullptr) {
        link_->Sleep();
    }
}

void PhysicsBody::WakeUp() {
    if (link_ != nullptr) {
        link_->WakeUp();
    }
}

bool PhysicsBody::IsSleeping() const {
    return link_ != nullptr && link_->IsSleeping();
}

// Unlike the setters, this writes whatever the kinematic flag says.
void PhysicsBody::StoreVelocities(Vec3 v, Vec3 w) {
    storedVelocity_ = v;
    storedAngularVelocity_ = w;
}

void PhysicsBody::OnEnable() {
    // Null when the object has no scene or its scenes have no world yet; PhysicsWorld::Attach runs
    // this hook again later.
    world_ = PhysicsWorld::Of(GetSceneObject());
    if (world_ != nullptr) {
        world_->AddBody(*this);
    }
}

void PhysicsBody::OnDisable() {
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
        world_ = nullptr;
    }
}

} // namespace Platform
