/*
 * Keeps one btRigidBody in step with a PhysicsBody and its object: the pose goes in through
 * TeleportToObject and comes back through WriteBack, while velocities and forces pass straight to
 * the engine. Adding or removing a solid only marks the shape dirty; RebuildShapeIfDirty later
 * swaps the shape and calls ApplySettings, which sets mass, inertia and flags and puts the body
 * back into the world. Child i of the compound must be solids_[i], since SolidAt and MovePart use
 * one index for both.
 */
#include "platform/bullet/BulletBody.h"

#include <algorithm>
#include <cmath>

#include "platform/bullet/BulletCollider.h"
#include "platform/bullet/BulletConvert.h"
#include "platform/bullet/BulletOverlapTracker.h"
#include "platform/scene/SceneObject.h"

namespace Platform::BulletBackend {

namespace {

// Below these speeds (units and radians per second) for two seconds a body falls asleep.
constexpr float SLEEP_LINEAR_SPEED = 0.1f;
constexpr float SLEEP_ANGULAR_SPEED = 0.1f;
// A single part closer than this to the body's origin is used as the body's shape without a compound.
constexpr float IDENTITY_TOLERANCE = 1e-6f;

// Bullet multiplies velocities by (1 - damping)^dt each step; our drag divides them by (1 + drag * dt).
float DampingForDrag(float drag, float dt) {
    if (drag <= 0.0f) {
        return 0.0f;
    }
    // With drag 1 and dt 0.02 a step should keep 1/1.02 = 0.980 of the speed; over 50 steps that
    // is 0.372, so the damping is 0.628, and Bullet's 0.372^0.02 gives 0.980 again.
    return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
}

// Takes the freeze flags and gives Bullet's factors, so a frozen axis becomes 0 and a free one 1.
btVector3 FreeAxes(bool x, bool y, bool z) {
    return {x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f};
}

bool IsIdentity(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    // The length is squared, so 1e-6 admits offsets up to 0.001. q and -q are the same rotation,
    // hence the inner abs around w.
    return t.getOrigin().length2() < IDENTITY_TOLERANCE &&
           std::abs(std::abs(q.w()) - 1.0f) < IDENTITY_TOLERANCE;
}

} // namespace

BulletBody::BulletBody(PhysicsBody& body, btDiscreteDynamicsWorld& world, BulletOverlapTracker& tracker,
                       float fixedStep)
    : body_(&body), world_(&world), tracker_(&tracker), fixedStep_(fixedStep),
      rigid_(btRigidBody::btRigidBodyConstructionInfo(body.mass, nullptr, &emptyShape_, btVector3(0, 0, 0))) {
    // Pointer and index belong together: ResolveCollider casts the pointer by what the index says.
    rigid_.setUserPointer(this);
    rigid_.setUserIndex(USER_BODY);
    rigid_.setSleepingThresholds(SLEEP_LINEAR_SPEED, SLEEP_ANGULAR_SPEED);
    const SceneObject& object = body.GetSceneObject();
    const btTransform pose = ToBt(object.Position(), object.Rotation());
    rigid_.setWorldTransform(pose);
    rigid_.setInterpolationWorldTransform(pose);
    wasKinematic_ = body.IsKinematic();
    ApplySettings();
    rigid_.setLinearVelocity(ToBt(body.StoredVelocity()));
    rigid_.setAngularVelocity(ToBt(body.StoredAngularVelocity()));
    syncedPose = object.PoseVersion();
    body.AttachLink(this);
}

BulletBody::~BulletBody() {
    if (rigid_.isInWorld()) {
        world_->removeRigidBody(&rigid_);
    }
    // A body that leaves the world comes back at rest, unless velocities are set while it is away.
    body_->StoreVelocities(Vec3::Zero(), Vec3::Zero());
    body_->AttachLink(nullptr);
}

BulletCollider* BulletBody::SolidAt(int childIndex) const {
    if (solids_.empty()) {
        return nullptr;
    }
    // A lone part used as the body's own shape has no child index to go by, so the index is
    // ignored.
    if (!IsCompound()) {
        return solids_.front();
    }
    return childIndex >= 0 && childIndex < static_cast<int>(solids_.size())
               ? solids_[static_cast<std::size_t>(childIndex)]
               : nullptr;
}

void BulletBody::AddSolid(BulletCollider& part) {
    solids_.push_back(&part);
    shapeDirty_ = true;
}

void BulletBody::RemoveSolid(BulletCollider& part) {
    solids_.erase(std::remove(solids_.begin(), solids_.end(), &part), solids_.end());
    shapeDirty_ = true;
}

bool BulletBody::RebuildShapeIfDirty() {
    if (!shapeDirty_) {
        return false;
    }
    shapeDirty_ = false;
    if (rigid_.isInWorld()) {
        world_->removeRigidBody(&rigid_);
    }
    // Holds the old compound until the function ends, so that rigid_ does not point at a destroyed
    // shape before setCollisionShape replaces it.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(compound_);
    btCollisionShape* shape = &emptyShape_;
    if (solids_.size() == 1 && IsIdentity(solids_.front()->localInBody)) {
        shape = solids_.front()->shape->shape.get();
    } else if (!solids_.empty()) {
        compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(solids_.size()));
        for (BulletCollider* part : solids_) {
            compound_->addChildShape(part->localInBody, part->shape->shape.get());
        }
        shape = compound_.get();
    }
    rigid_.setCollisionShape(shape);
    // Inertia depends on the shape, so the settings are applied after the new shape is in place;
    // this also adds the body to the world again.
    ApplySettings();
    return true;
}

void BulletBody::MovePart(BulletCollider& part) {
    const auto it = std::find(solids_.begin(), solids_.end(), &part);
    // A shape used without a compound has no child transform to change, so the move waits for the
    // next rebuild.
    if (!IsCompound() || it == solids_.end()) {
        shapeDirty_ = true;
        return;
    }
    compound_->updateChildTransform(static_cast<int>(it - solids_.begin()), part.localInBody, true);
    world_->updateSingleAabb(&rigid_);
    // A part can move while the body sleeps; without this the tracker would take the body's
    // resting pairs as unchanged.
    tracker_->Touched(rigid_);
}

void BulletBody::TeleportToObject() {
    const SceneObject& object = body_->GetSceneObject();
    const btTransform pose = ToBt(object.Position(), object.Rotation());
    rigid_.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
    // setting both keeps the jump from counting as motion.
    rigid_.setInterpolationWorldTransform(pose);
    rigid_.activate(true);
    world_->updateSingleAabb(&rigid_);
    syncedPose = object.PoseVersion();
}

void BulletBody::WriteBack() {
    // The engine's own flag first: most bodies of a full world sleep.
    if (!rigid_.isActive() || body_->IsKinematic()) {
        return;
    }
    SceneObject& object = body_->GetSceneObject();
    const btTransform& pose = rigid_.getWorldTransform();
    object.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Read after the write, so that the version raised by our own change counts as already known
    // to the engine.
    syncedPose = object.PoseVersion();
}

Vec3 BulletBody::LinearVelocity() const {
    return FromBt(rigid_.getLinearVelocity());
}

void BulletBody::SetLinearVelocity(Vec3 v) {
    rigid_.setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so a new velocity has to wake it.
    rigid_.activate();
}

Vec3 BulletBody::AngularVelocity() const {
    return FromBt(rigid_.getAngularVelocity());
}

void BulletBody::SetAngularVelocity(Vec3 w) {
    rigid_.setAngularVelocity(ToBt(w));
    rigid_.activate();
}

void BulletBody::ApplyForce(Vec3 force, ForceMode mode, bool atPoint, Vec3 worldPoint) {
    const btVector3 f = ToBt(force);
    const btVector3 arm = atPoint ? ToBt(worldPoint) - rigid_.getCenterOfMassPosition() : btVector3(0, 0, 0);
    // The inverse mass is 0 for a kinematic body, and mass then becomes 0 too, which turns the
    // mass-scaled modes into no push at all.
    const float mass = rigid_.getInvMass() > 0.0f ? 1.0f / rigid_.getInvMass() : 0.0f;
    rigid_.activate();
    switch (mode) {
    case ForceMode::Force:
        rigid_.applyForce(f, arm);
        break;
    case ForceMode::Acceleration:
        rigid_.applyCentralForce(f * mass);
        if (atPoint) {
            rigid_.applyTorque(InertiaIndependentTorque(arm.cross(f)));
        }
        break;
    case ForceMode::Impulse:
        rigid_.applyImpulse(f, arm);
        break;
    case ForceMode::VelocityChange:
        // Scaling by mass cancels Bullet's division: for mass 4 and a change of 3 the impulse is
        // 12, and 12 / 4 gives 3.
        rigid_.applyImpulse(f * mass, arm);
        break;
    }
}

// The torque whose integration turns the body by angularAcceleration * dt whatever its inertia.
btVector3 BulletBody::InertiaIndependentTorque(const btVector3& angularAcceleration) const {
    const btMatrix3x3& basis = rigid_.getWorldTransform().getBasis();
    const btVector3& invInertia = rigid_.getInvInertiaDiagLocal();
    // The inertia is diagonal only in the body's own frame, so the vector is turned into it,
    // divided per axis and turned back. For an inverse inertia of 0.5 and a wanted 3 the torque is
    // 6, and 6 * 0.5 gives 3. An axis with inverse inertia 0 cannot be turned and gets no torque.
    btVector3 local = basis.transpose() * angularAcceleration;
    for (int i = 0; i < 3; ++i) {
        local[i] = invInertia[i] > 0.0f ? local[i] / invInertia[i] : 0.0f;
    }
    return basis * local;
}

void BulletBody::SettingsChanged() {
    ApplySettings();
}

void BulletBody::ApplySettings() {
    // Bullet sorts a body into its lists and collision groups when it is added, so a change
    // between kinematic and simulated needs a removal first and an add at the end.
    if (rigid_.isInWorld()) {
        world_->removeRigidBody(&rigid_);
    }
    tracker_->Touched(rigid_);
    const bool kinematic = body_->IsKinematic();
    int flags = rigid_.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) {
        rigid_.setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid_.setLinearVelocity(btVector3(0, 0, 0));
        rigid_.setAngularVelocity(btVector3(0, 0, 0));
        rigid_.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // Without solids the inertia stays zero, which Bullet turns into an inverse of zero: the
        // body can move but takes no spin from torques.
        if (!solids_.empty()) {
            rigid_.getCollisionShape()->calculateLocalInertia(body_->mass, inertia);
        }
        rigid_.setMassProps(body_->mass, inertia);
        if (wasKinematic_) {
            // A plain setActivationState does not replace DISABLE_DEACTIVATION, so a body that
            // stops being kinematic would otherwise never fall asleep.
            rigid_.forceActivationState(ACTIVE_TAG);
        }
    }
    // Must follow setMassProps, which marks a body of mass 0 as static by itself; this leaves just
    // the kinematic flag.
    rigid_.setCollisionFlags(flags);
    rigid_.updateInertiaTensor();
    rigid_.setDamping(DampingForDrag(body_->drag, fixedStep_),
                      DampingForDrag(body_->angularDrag, fixedStep_));
    const BodyConstraints& c = body_->constraints;
    rigid_.setLinearFactor(FreeAxes(c.freezePositionX, c.freezePositionY, c.freezePositionZ));
    rigid_.setAngularFactor(FreeAxes(c.freezeRotationX, c.freezeRotationY, c.freezeRotationZ));
    const int bodyFlags = rigid_.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    rigid_.setFlags(body_->useGravity ? bodyFlags : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    world_->addRigidBody(&rigid_);
    // Comes after the mass, by which Bullet scales gravity, and after the add, which may set the
    // world's gravity. The zero also clears what an earlier setting left behind.
    rigid_.setGravity(body_->useGravity && !kinematic ? world_->getGravity() : btVector3(0, 0, 0));
    wasKinematic_ = kinematic;
}

void BulletBody::Sleep() {
    if (!body_->IsKinematic()) {
        // Cleared so that the body does not carry on with its old motion when it wakes.
        rigid_.setLinearVelocity(btVector3(0, 0, 0));
        rigid_.setAngularVelocity(btVector3(0, 0, 0));
        rigid_.setActivationState(ISLAND_SLEEPING);
    }
}

void BulletBody::WakeUp() {
    rigid_.activate(true);
}

bool BulletBody::IsSleeping() const {
    return rigid_.getActivationState() == ISLAND_SLEEPING;
}

} // namespace Platform::BulletBackend

namespace Platform::BulletBackend {

BulletCollider* ResolveCollider(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == USER_BODY) {
        return static_cast<const BulletBody*>(object.getUserPointer())->SolidAt(childIndex);
    }
    // Whatever is not tagged USER_BODY is taken to point at a BulletCollider.
    return static_cast<BulletCollider*>(object.getUserPointer());
}

} // namespace Platform::BulletBackend
