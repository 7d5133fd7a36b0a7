// The physics world on Bullet: a discrete dynamics world stepped once per fixed step, with the sync,
// write-back and overlap dispatch that PhysicsWorld describes.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/bullet/BulletBlockPool.h"
#include "platform/bullet/BulletBody.h"
#include "platform/bullet/BulletCollider.h"
#include "platform/bullet/BulletOverlapTracker.h"
#include "platform/bullet/BulletPairFilter.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform::BulletBackend {

class BulletPhysicsWorld final : public PhysicsWorld {
public:
    // fixedStep: the step the runtime calls Step with; drags are converted for it.
    explicit BulletPhysicsWorld(float fixedStep = 0.02f);
    ~BulletPhysicsWorld() override;
    BulletPhysicsWorld(const BulletPhysicsWorld&) = delete;
    BulletPhysicsWorld& operator=(const BulletPhysicsWorld&) = delete;

    void Step(float dt) override;
    Vec3 Gravity() const override;
    void SetGravity(Vec3 gravity) override;
    void SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix) override;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                      QueryTriggers triggers) override;

    void AddBody(PhysicsBody& body) override;
    void RemoveBody(PhysicsBody& body) override;
    void AddCollider(Collider& collider) override;
    void RemoveCollider(Collider& collider) override;
    void ColliderEnabledChanged(Collider& collider) override;
    void ColliderShapeChanged(Collider& collider) override;

    // The pairs overlapping after the last step (triggers and contacts).
    std::size_t OverlapCount() const { return tracker_.PairCount(); }
    // Colliders synced every step, and those at rest (watched instead).
    std::size_t AwakeColliderCount() const;
    std::size_t RestingColliderCount() const { return colliderOf_.size() - AwakeColliderCount(); }

private:
    // Sync (BulletPhysicsWorld_Sync.cpp).
    void SyncToEngine();
    // Returns whether it found nothing to do for a collider in the world.
    bool SyncCollider(BulletCollider& record);
    BulletBody* FindBodyFor(const Collider& collider) const;
    void AttachSubtree(const SceneObject& object);
    void BuildOwnObject(BulletCollider& record);
    void PlaceOwnObject(BulletCollider& record);
    void UpdateLocalInBody(BulletCollider& record);
    void TakeOutOfWorld(BulletCollider& record);
    void WriteBack();

    // The list of colliders and their rest (BulletPhysicsWorld_Rest.cpp).
    void AppendCollider(BulletCollider& record);
    void DropCollider(BulletCollider& record);
    // Syncs the colliders (in registration order) and the bodies (in creation order) that are awake;
    // those that stayed put long enough rest.
    void SyncAwakeColliders();
    void SyncAwakeBodies();
    void Wake(BulletCollider& record);
    void WakeBody(BulletBody& body);
    // Wakes the resting colliders and bodies on and below the watched objects that moved since the last
    // sync.
    void WakeMoved();
    void WakeSubtree(const SceneObject& object);
    // Closes the gaps of removed colliders once more than half the list is empty; renumbers the slots.
    void CloseColliderGapsIfSparse();

    float fixedStep_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    BulletPairFilter filter_;
    BulletOverlapTracker tracker_;

    // Record storage; declared first, so that it outlives the lists of records.
    BulletBlockPool<BulletCollider> colliderPool_;
    BulletBlockPool<BulletBody> bodyPool_;
    std::vector<BulletBody*> bodies_;
    // The bodies synced every step, in creation order, and those woken since the last sync.
    std::vector<BulletBody*> awakeBodies_;
    std::vector<BulletBody*> wokenBodies_;
    std::uint32_t nextBodySerial_ = 1;
    std::unordered_map<const PhysicsBody*, BulletBody*> bodyOf_;
    // In registration order; null where a collider left (until the gaps close).
    std::vector<BulletCollider*> colliders_;
    std::size_t colliderGaps_ = 0;
    // Slots of the colliders synced every step, ascending, and of those woken since the last sync.
    std::vector<std::uint32_t> awake_;
    std::vector<std::uint32_t> woken_;
    std::unordered_map<const Collider*, BulletCollider*> colliderOf_;
    std::uint32_t nextSerial_ = 1;
    // Bodies came or went since the last sync: every collider looks up its body again.
    bool reattachAll_ = false;
};

} // namespace Platform::BulletBackend
