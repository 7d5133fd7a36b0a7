// Scene -> engine before a step and engine -> scene after it. A collider is rebuilt when its shape or
// world scale changed, moved when only its pose did, and looked up against the bodies again when bodies
// came or went or its object moved (a move may come with a new parent); a part of a body that only moved
// with its body is left as it is.
#include <cmath>

#include "platform/bullet/BulletConvert.h"
#include "platform/bullet/BulletPhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace Platform::BulletBackend {

namespace {

// Parts that moved less than this within their body (units, and quaternion dot from 1) stay put.
constexpr float PART_POSITION_TOLERANCE = 1e-5f;
constexpr float PART_ROTATION_TOLERANCE = 1e-7f;

btTransform ObjectPose(const SceneObject& object) {
    return ToBt(object.Position(), object.Rotation());
}

bool NearlyEqual(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length() < PART_POSITION_TOLERANCE &&
           1.0f - std::abs(a.getRotation().dot(b.getRotation())) < PART_ROTATION_TOLERANCE;
}

} // namespace

void BulletPhysicsWorld::SyncToEngine() {
    SyncAwakeColliders();
    reattachAll_ = false;
    SyncAwakeBodies();
}

bool BulletPhysicsWorld::SyncCollider(BulletCollider& record) {
    Collider& collider = *record.collider;
    if (!collider.enabled) {
        TakeOutOfWorld(record);
        return false;
    }
    const SceneObject& object = collider.GetSceneObject();
    const std::uint64_t poseVersion = object.PoseVersion();
    const bool poseChanged = poseVersion != record.syncedPose;
    // A part that only moved with its body (the body's write-back or teleport is the last pose change of
    // its object and of everything above it) keeps its place in the body: nothing to look up or rebuild.
    if (poseChanged && !record.needsAttach && record.inWorld && record.IsBodyPart() &&
        poseVersion == record.body->syncedPose && collider.ShapeVersion() == record.syncedShape) {
        record.syncedPose = poseVersion;
        return false;
    }
    if (record.needsAttach || poseChanged) {
        record.needsAttach = false;
        BulletBody* body = FindBodyFor(collider);
        if (body != record.body) {
            TakeOutOfWorld(record);
            record.body = body;
        }
    }
    const bool shapeChanged = collider.ShapeVersion() != record.syncedShape;
    if (record.inWorld && !poseChanged && !shapeChanged) {
        return true;
    }
    if (record.inWorld && collider.IsTrigger() != record.isTrigger) {
        TakeOutOfWorld(record);
    }
    const ColliderGeometry geometry = collider.WorldGeometry();
    record.syncedPose = poseVersion;
    record.syncedShape = collider.ShapeVersion();
    if (record.inWorld && geometry.SameShape(record.geometry)) {
        record.geometry = geometry;
        if (record.IsBodyPart()) {
            UpdateLocalInBody(record);
        } else {
            PlaceOwnObject(record);
        }
        return false;
    }
    // New to the world, or a new shape: build it and put it in (or swap it in place).
    const bool wasInWorld = record.inWorld;
    std::unique_ptr<BuiltShape> previous = std::move(record.shape);
    record.geometry = geometry;
    record.isTrigger = collider.IsTrigger();
    record.layer = object.layer;
    record.shape = BuildShape(geometry, record.body != nullptr);
    record.inWorld = true;
    if (record.IsBodyPart()) {
        record.localInBody = ObjectPose(record.body->Body().GetSceneObject()).inverse() *
                             ToBt(geometry.position, geometry.rotation);
        if (!wasInWorld) {
            record.body->AddSolid(record);
        }
        record.body->MarkShapeDirty();
        record.body->RebuildShapeIfDirty();
    } else if (wasInWorld) {
        record.object->setCollisionShape(record.shape->shape.get());
        tracker_.Touched(*record.object);
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(record.object->getBroadphaseHandle(),
                                                                    dispatcher_.get());
        PlaceOwnObject(record);
    } else {
        BuildOwnObject(record);
    }
    return false;
}

BulletBody* BulletPhysicsWorld::FindBodyFor(const Collider& collider) const {
    for (const SceneObject* o = &collider.GetSceneObject(); o != nullptr; o = o->Parent()) {
        if (const PhysicsBody* body = o->GetBehaviour<PhysicsBody>(); body != nullptr) {
            const auto it = bodyOf_.find(body);
            if (it != bodyOf_.end()) {
                return it->second;
            }
        }
    }
    return nullptr;
}

void BulletPhysicsWorld::BuildOwnObject(BulletCollider& record) {
    btCollisionObject& object = record.object.emplace();
    object.setCollisionShape(record.shape->shape.get());
    object.setUserPointer(&record);
    object.setUserIndex(USER_COLLIDER);
    int flags =
        record.body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (record.isTrigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object.setCollisionFlags(flags);
    // Triggers stay awake so that they keep testing sleeping bodies; static solids sleep.
    object.forceActivationState(record.isTrigger || record.body != nullptr ? DISABLE_DEACTIVATION
                                                                           : ISLAND_SLEEPING);
    object.setWorldTransform(ToBt(record.geometry.position, record.geometry.rotation));
    world_->addCollisionObject(&object);
}

void BulletPhysicsWorld::PlaceOwnObject(BulletCollider& record) {
    record.object->setWorldTransform(ToBt(record.geometry.position, record.geometry.rotation));
    world_->updateSingleAabb(&*record.object);
    tracker_.Touched(*record.object);
}

void BulletPhysicsWorld::UpdateLocalInBody(BulletCollider& record) {
    const btTransform local = ObjectPose(record.body->Body().GetSceneObject()).inverse() *
                              ToBt(record.geometry.position, record.geometry.rotation);
    if (!NearlyEqual(local, record.localInBody)) {
        record.localInBody = local;
        record.body->MovePart(record);
    }
}

void BulletPhysicsWorld::TakeOutOfWorld(BulletCollider& record) {
    if (!record.inWorld) {
        return;
    }
    record.inWorld = false;
    tracker_.DropPairsOf(record.serial);
    if (record.object.has_value()) {
        world_->removeCollisionObject(&*record.object);
        record.object.reset();
    } else if (record.body != nullptr) {
        record.body->RemoveSolid(record);
        record.body->RebuildShapeIfDirty();
    }
    record.shape.reset();
    record.syncedPose = 0;
    record.syncedShape = 0;
}

void BulletPhysicsWorld::WriteBack() {
    for (const auto& body : bodies_) {
        body->WriteBack();
    }
}

} // namespace Platform::BulletBackend
