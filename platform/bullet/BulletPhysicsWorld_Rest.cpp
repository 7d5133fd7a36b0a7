// The world's list of colliders and the rest of colliders that stay put. Colliders are kept in
// registration order with O(1) removal (a removed collider leaves a gap until more than half the list is
// empty). Each step syncs only the awake colliders, in that order, so the engine sees the same calls in
// the same order as if every collider were synced:
//   1. the resting colliders on and below watched objects that moved since the last step wake;
//   2. the woken join the awake, in registration order;
//   3. each awake collider syncs; one that found nothing to do for REST_AFTER_SYNCS syncs in a row (static
//      geometry, or a part of a body asleep) comes to rest: its object and each ancestor get a pose
//      watch, and it leaves the awake. A body woken by the engine writes its pose back, which wakes its
//      parts through their watches.
// Enabling, disabling or reshaping a collider, or a body arriving above it or leaving, wakes it too.
// Static world geometry and sleeping bodies therefore cost nothing in the sync however many there are.
#include <algorithm>

#include "platform/bullet/BulletPhysicsWorld.h"
#include "platform/scene/SceneManager.h"

namespace Platform::BulletBackend {

namespace {

// One second of steps without a change.
constexpr int REST_AFTER_SYNCS = 50;

} // namespace

std::size_t BulletPhysicsWorld::AwakeColliderCount() const {
    return static_cast<std::size_t>(
        std::count_if(colliders_.begin(), colliders_.end(),
                      [](const auto& record) { return record != nullptr && !record->resting; }));
}

void BulletPhysicsWorld::AppendCollider(std::unique_ptr<BulletCollider> record) {
    record->slot = static_cast<std::uint32_t>(colliders_.size());
    // The newest slot is the largest, so the awake slots stay ascending.
    awake_.push_back(record->slot);
    colliders_.push_back(std::move(record));
}

void BulletPhysicsWorld::DropCollider(BulletCollider& record) {
    Wake(record);
    colliders_[record.slot].reset();
    ++colliderGaps_;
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
        BulletCollider* record = colliders_[awake_[i]].get();
        if (record == nullptr) {
            continue;
        }
        record->needsAttach = record->needsAttach || reattachAll_;
        const bool unchanged = SyncCollider(*record);
        record->unchangedSyncs = unchanged ? record->unchangedSyncs + 1 : 0;
        if (record->unchangedSyncs >= REST_AFTER_SYNCS) {
            Rest(*record);
            continue;
        }
        awake_[kept++] = awake_[i];
    }
    awake_.resize(kept);
}

void BulletPhysicsWorld::Rest(BulletCollider& record) {
    record.resting = true;
    for (SceneObject* o = &record.collider->GetSceneObject(); o != nullptr; o = o->Parent()) {
        o->AddPoseWatch();
        record.watched.emplace_back(o);
    }
}

void BulletPhysicsWorld::Wake(BulletCollider& record) {
    if (!record.resting) {
        return;
    }
    record.resting = false;
    record.unchangedSyncs = 0;
    // An object that went in the meantime took its watch with it.
    for (const Handle<SceneObject>& watched : record.watched) {
        if (SceneObject* o = watched.Get()) {
            o->RemovePoseWatch();
        }
    }
    record.watched.clear();
    woken_.push_back(record.slot);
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
        if (const auto* collider = dynamic_cast<const Collider*>(&object.BehaviourAt(i))) {
            if (const auto it = colliderOf_.find(collider); it != colliderOf_.end()) {
                Wake(*it->second);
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
            colliders_[kept++] = std::move(colliders_[i]);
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
