/*
 * Keeps a record for each registered collider and body and drives the Bullet world through them. A
 * step syncs the awake records to the engine, simulates, writes the results back and then delivers
 * the overlap callbacks. Adding or removing a component acts at once, while a reshaped or enabled
 * collider is only woken, so that the next sync, which passes over resting records, picks it up.
 * Ray casts query Bullet directly and trace the hit back to a record.
 */
#include "platform/bullet/BulletPhysicsWorld.h"

#include <algorithm>

#include "platform/bullet/BulletConvert.h"
#include "platform/scene/SceneObject.h"
#include "util/Assert.h"

namespace Platform::BulletBackend {

namespace {

// The reach of a ray cast with an unlimited distance.
constexpr float LONGEST_RAY = 100000.0f;
constexpr float DEFAULT_GRAVITY = -9.81f;

// The nearest hit among colliders on the mask's layers; remembers the compound child it hit.
struct MaskedRayCallback final : btCollisionWorld::ClosestRayResultCallback {
    MaskedRayCallback(const btVector3& from, const btVector3& to, LayerMask layerMask, bool withTriggers)
        : ClosestRayResultCallback(from, to), mask(layerMask), hitTriggers(withTriggers) {}

    // Replaces the base class's group and mask test. A body's object is judged by the layer of the
    // body's scene object, whichever of its colliders the ray meets, and does not count as a
    // trigger.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        int layer = 0;
        bool isTrigger = false;
        if (object->getUserIndex() == USER_BODY) {
            const auto* body = static_cast<const BulletBody*>(object->getUserPointer());
            layer = body->Body().GetSceneObject().layer;
        } else {
            const auto* record = static_cast<const BulletCollider*>(object->getUserPointer());
            layer = record->layer;
            isTrigger = record->isTrigger;
        }
        return layer >= 0 && layer < LAYER_COUNT && (mask & (1u << layer)) != 0 &&
               (hitTriggers || !isTrigger);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet reports a hit only if it is no farther than the nearest so far, so the last index
        // stored belongs to the final hit. Storing -1 for a hit without shape info keeps a farther
        // compound's child from lingering.
        childIndex = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    LayerMask mask;
    bool hitTriggers;
    int childIndex = -1;
};

template <class Map, class Key> auto FindOrNull(const Map& map, Key key) {
    const auto it = map.find(key);
    return it != map.end() ? it->second : nullptr;
}

} // namespace

// The dispatcher and the world get plain pointers to parts they do not own, so the member order
// matters: those parts are built before them and destroyed after.
BulletPhysicsWorld::BulletPhysicsWorld(float fixedStep)
    : fixedStep_(fixedStep), configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(btVector3(0, DEFAULT_GRAVITY, 0));
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Static colliders refresh their bounds when moved; everything active refreshes each step.
    world_->setForceUpdateAllAabbs(false);
}

BulletPhysicsWorld::~BulletPhysicsWorld() {
    MORVALT_ASSERT(colliderOf_.empty() && bodies_.empty(),
                   "unload the scenes (or destroy their objects) before the physics world");
}

void BulletPhysicsWorld::Step(float dt) {
    SyncToEngine();
    // Follows the sync, whose changes to engine objects decide which manifolds count as left
    // alone, and precedes the simulation, which refills the manifolds emptied here.
    tracker_.BeginStep(*dispatcher_);
    // Zero substeps makes Bullet advance once by exactly dt, with no leftover time carried into
    // the next call.
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    tracker_.Update(*dispatcher_);
}

Vec3 BulletPhysicsWorld::Gravity() const {
    return FromBt(world_->getGravity());
}

void BulletPhysicsWorld::SetGravity(Vec3 gravity) {
    world_->setGravity(ToBt(gravity));
    // Bullet's own setter passes the new gravity only to bodies active at that moment, so each
    // body is told as well.
    for (const auto& body : bodies_) {
        body->SettingsChanged();
    }
}

void BulletPhysicsWorld::SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix) {
    filter_.SetMasks(matrix.Masks());
}

std::optional<RaycastHit> BulletPhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                      QueryTriggers triggers) {
    const float reach = std::min(maxDistance, LONGEST_RAY);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.GetPoint(reach));
    MaskedRayCallback callback(from, to, mask, triggers == QueryTriggers::Collide);
    world_->rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    BulletCollider* record = ResolveCollider(*callback.m_collisionObject, callback.childIndex);
    if (record == nullptr) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.collider = record->collider;
    hit.object = &record->collider->GetSceneObject();
    hit.body = record->body != nullptr ? &record->body->Body() : nullptr;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld);
    // The fraction runs from 0 at the origin to 1 at the end point: 0.25 with a reach of 40 gives
    // 10.
    hit.distance = callback.m_closestHitFraction * reach;
    return hit;
}

void BulletPhysicsWorld::AddBody(PhysicsBody& body) {
    if (bodyOf_.count(&body) != 0) {
        return;
    }
    bodies_.push_back(bodyPool_.New(body, *world_, tracker_, fixedStep_));
    BulletBody& added = *bodies_.back();
    added.serial = nextBodySerial_++;
    // The new serial is the largest so far, so appending keeps the list in creation order without
    // a merge.
    awakeBodies_.push_back(&added);
    bodyOf_[&body] = &added;
    reattachAll_ = true;
    AttachSubtree(body.GetSceneObject());
}

// Colliders under a new body join it at once, so that forces and queries in the same frame see its
// shape and inertia.
void BulletPhysicsWorld::AttachSubtree(const SceneObject& object) {
    for (int i = 0; i < object.BehaviourCount(); ++i) {
        if (auto* collider = dynamic_cast<Collider*>(&object.BehaviourAt(i))) {
            if (BulletCollider* record = FindOrNull(colliderOf_, collider)) {
                // A resting record is not in the awake list, so without this the next sync would
                // pass it by.
                Wake(*record);
                record->needsAttach = true;
                SyncCollider(*record);
            }
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        AttachSubtree(*object.Child(i));
    }
}

void BulletPhysicsWorld::RemoveBody(PhysicsBody& body) {
    BulletBody* record = FindOrNull(bodyOf_, &body);
    if (record == nullptr) {
        return;
    }
    for (const auto& collider : colliders_) {
        if (collider != nullptr && collider->body == record) {
            Wake(*collider);
            TakeOutOfWorld(*collider);
            collider->body = nullptr;
            collider->needsAttach = true;
        }
    }
    // Ends the rest directly, since WakeBody would queue a record about to be deleted. The erases
    // below must come before the deletion: a pointer left in either list would be followed by the
    // next sync.
    record->rest.Wake();
    std::erase(awakeBodies_, record);
    std::erase(wokenBodies_, record);
    bodyOf_.erase(&body);
    std::erase(bodies_, record);
    bodyPool_.Delete(record);
    reattachAll_ = true;
}

void BulletPhysicsWorld::AddCollider(Collider& collider) {
    if (colliderOf_.count(&collider) != 0) {
        return;
    }
    BulletCollider& added = *colliderPool_.New();
    added.collider = &collider;
    added.serial = nextSerial_++;
    colliderOf_[&collider] = &added;
    AppendCollider(added);
    SyncCollider(added);
    // The body may be resting, and only awake bodies get their shape rebuilt in the next sync.
    if (added.body != nullptr) {
        WakeBody(*added.body);
    }
}

void BulletPhysicsWorld::RemoveCollider(Collider& collider) {
    BulletCollider* record = FindOrNull(colliderOf_, &collider);
    if (record == nullptr) {
        return;
    }
    // Must come before DropCollider, which returns the record to the pool.
    TakeOutOfWorld(*record);
    colliderOf_.erase(&collider);
    DropCollider(*record);
}

void BulletPhysicsWorld::ColliderEnabledChanged(Collider& collider) {
    BulletCollider* record = FindOrNull(colliderOf_, &collider);
    if (record == nullptr) {
        return;
    }
    Wake(*record);
    // Disabling takes effect immediately; enabling waits for the next sync.
    if (!collider.enabled) {
        TakeOutOfWorld(*record);
    }
}

void BulletPhysicsWorld::ColliderShapeChanged(Collider& collider) {
    if (BulletCollider* record = FindOrNull(colliderOf_, &collider)) {
        Wake(*record);
    }
}

} // namespace Platform::BulletBackend
