// The world's lists of colliders and bodies, and the rest of those that stay put. Colliders are kept in
// registration order with O(1) removal (a removed collider leaves a gap until more than half the list is
// empty); bodies in creation order. Each step syncs only the awake ones, in those orders, so the engine
// sees the same calls in the same order as if everything were synced:
//   1. whatever rests on or below watched objects that moved since the last step wakes;
//   2. the woken colliders join the awake ones in registration order, and each awake collider syncs;
//   3. the woken bodies join the awake ones in creation order, and each awake body syncs (shape rebuild,
//      teleport to its object);
//   4. one that found nothing to do for RestState::REST_AFTER_SYNCS syncs in a row (static geometry, a
//      sleeping body and its parts) comes to rest (RestState) and leaves the awake.
// A body woken by the engine writes its pose back, which wakes it and its parts through their watches.
// Enabling, disabling or reshaping a collider, a body arriving above it or leaving, or a change to a part
// of a body wakes them too. What stands still therefore costs the sync nothing however much there is.
#include <algorithm>

#include "platform/bullet/BulletPhysicsWorld.h"
#include "platform/scene/SceneManager.h"

namespace Platform::BulletBackend {

std::size_t BulletPhysicsWorld::AwakeColliderCount() const {
    return static_cast<std::size_t>(
        std::count_if(colliders_.begin(), colliders_.end(),
                      [](const auto& record) { return record != nullptr && !record->rest.resting; }));
}

void BulletPhysicsWorld::AppendCollider(BulletCollider& record) {
    record.slot = static_cast<std::uint32_t>(colliders_.size());
    // The newest slot is the largest, so the awake slots stay ascending.
    awake_.push_back(record.slot);
    colliders_.push_back(&record);
}

void BulletPhysicsWorld::DropCollider(BulletCollider& record) {
    Wake(record);
    colliders_[record.slot] = nullptr;
    ++colliderGaps_;
    colliderPool_.Delete(&record);
}

void BulletPhysicsWorld::SyncAwakeColliders() {
    WakeMoved();
    CloseColliderGapsIfSparse();
    if (!woken_.empty()) {
        std::sort(woken_.begin(), woken_.end());
        const auto middle = static_cast<std::ptrdiff_t>(awake_.size());
        awake_.insert(awake_.end(), woken_.begin(), woken_.end());
        std::inplace_merge(awake_.begin(), awake_.begin() + middle, awake_.end());
        woken_.clear();
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < awake_.size(); ++i) {
        BulletCollider* record = colliders_[awake_[i]];
        if (record == nullptr) {
            continue;
        }
        record->needsAttach = record->needsAttach || reattachAll_;
        const bool unchanged = SyncCollider(*record);
        if (!unchanged && record->body != nullptr) {
            WakeBody(*record->body);
        }
        if (record->rest.CountSync(unchanged)) {
            record->rest.Rest(record->collider->GetSceneObject());
            continue;
        }
        awake_[kept++] = awake_[i];
    }
    awake_.resize(kept);
}

void BulletPhysicsWorld::SyncAwakeBodies() {
    if (!wokenBodies_.empty()) {
        const auto bySerial = [](const BulletBody* a, const BulletBody* b) { return a->serial < b->serial; };
        std::sort(wokenBodies_.begin(), wokenBodies_.end(), bySerial);
        const auto middle = static_cast<std::ptrdiff_t>(awakeBodies_.size());
        awakeBodies_.insert(awakeBodies_.end(), wokenBodies_.begin(), wokenBodies_.end());
        std::inplace_merge(awakeBodies_.begin(), awakeBodies_.begin() + middle, awakeBodies_.end(), bySerial);
        wokenBodies_.clear();
    }
    std::size_t kept = 0;
    for (BulletBody* body : awakeBodies_) {
        const bool rebuilt = body->RebuildShapeIfDirty();
        const bool moved = body->Body().GetSceneObject().PoseVersion() != body->syncedPose;
        if (moved) {
            body->TeleportToObject();
        }
        if (body->rest.CountSync(!rebuilt && !moved && body->IsStill())) {
            body->rest.Rest(body->Body().GetSceneObject());
            continue;
        }
        awakeBodies_[kept++] = body;
    }
    awakeBodies_.resize(kept);
}

void BulletPhysicsWorld::Wake(BulletCollider& record) {
    if (record.rest.Wake()) {
        woken_.push_back(record.slot);
    }
}

void BulletPhysicsWorld::WakeBody(BulletBody& body) {
    if (body.rest.Wake()) {
        wokenBodies_.push_back(&body);
    }
}

void BulletPhysicsWorld::WakeMoved() {
    SceneManager* scenes = AttachedScenes();
    if (scenes == nullptr) {
        return;
    }
    for (const Handle<SceneObject>& moved : scenes->TakeWatchedPoseChanges()) {
        if (const SceneObject* object = moved.Get()) {
            WakeSubtree(*object);
        }
    }
}

void BulletPhysicsWorld::WakeSubtree(const SceneObject& object) {
    for (int i = 0; i < object.BehaviourCount(); ++i) {
        const Behaviour& behaviour = object.BehaviourAt(i);
        if (const auto* collider = dynamic_cast<const Collider*>(&behaviour)) {
            if (const auto it = colliderOf_.find(collider); it != colliderOf_.end()) {
                Wake(*it->second);
            }
        } else if (const auto* body = dynamic_cast<const PhysicsBody*>(&behaviour)) {
            if (const auto it = bodyOf_.find(body); it != bodyOf_.end()) {
                WakeBody(*it->second);
            }
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        WakeSubtree(*object.Child(i));
    }
}

void BulletPhysicsWorld::CloseColliderGapsIfSparse() {
    if (colliderGaps_ * 2 <= colliders_.size()) {
        return;
    }
    std::vector<std::uint32_t> newSlot(colliders_.size(), UINT32_MAX);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (colliders_[i] != nullptr) {
            newSlot[i] = static_cast<std::uint32_t>(kept);
            colliders_[i]->slot = static_cast<std::uint32_t>(kept);
            colliders_[kept++] = colliders_[i];
        }
    }
    colliders_.resize(kept);
    colliderGaps_ = 0;
    for (std::vector<std::uint32_t>* slots : {&awake_, &woken_}) {
        std::size_t live = 0;
        for (const std::uint32_t slot : *slots) {
            if (newSlot[slot] != UINT32_MAX) {
                (*slots)[live++] = newSlot[slot];
            }
        }
        slots->resize(live);
    }
}

} // namespace Platform::BulletBackend
