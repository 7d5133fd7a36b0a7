// The physics world on Bullet: a discrete dynamics world stepped once per fixed step, with the sync,
// write-back and overlap dispatch that PhysicsWorld describes.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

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

    // The pairs overlapping after the last step (triggers and contacts).
    std::size_t OverlapCount() const { return tracker_.PairCount(); }

private:
    // Sync (BulletPhysicsWorld_Sync.cpp).
    void SyncToEngine();
    void SyncCollider(BulletCollider& record);
    void AttachCollider(BulletCollider& record);
    BulletBody* FindBodyFor(const Collider& collider) const;
    void AttachSubtree(const SceneObject& object);
    void BuildOwnObject(BulletCollider& record);
    void PlaceOwnObject(BulletCollider& record);
    void UpdateLocalInBody(BulletCollider& record);
    void TakeOutOfWorld(BulletCollider& record);
    void WriteBack();

    float fixedStep_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    BulletPairFilter filter_;
    BulletOverlapTracker tracker_;

    std::vector<std::unique_ptr<BulletBody>> bodies_;
    std::unordered_map<const PhysicsBody*, BulletBody*> bodyOf_;
    std::vector<std::unique_ptr<BulletCollider>> colliders_;
    std::unordered_map<const Collider*, BulletCollider*> colliderOf_;
    std::uint32_t nextSerial_ = 1;
    // Bodies came or went since the last sync: every collider looks up its body again.
    bool reattachAll_ = false;
};

} // namespace Platform::BulletBackend
