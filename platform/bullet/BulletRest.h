// The rest of a collider or body that stays put: after REST_AFTER_SYNCS syncs in a row that found
// nothing to do it is no longer synced every step, and its object and each ancestor carry a pose watch
// instead, so that any move of them by code wakes it (BulletPhysicsWorld_Rest.cpp).
#pragma once

#include <vector>

#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Platform::BulletBackend {

struct RestState {
    // One second of steps without a change.
    static constexpr int REST_AFTER_SYNCS = 50;

    int unchangedSyncs = 0;
    bool resting = false;
    std::vector<Handle<SceneObject>> watched;

    // Counts one sync; true once enough syncs in a row found nothing to do.
    bool CountSync(bool unchanged) {
        unchangedSyncs = unchanged ? unchangedSyncs + 1 : 0;
        return unchangedSyncs >= REST_AFTER_SYNCS;
    }
    // Comes to rest: watches object and each of its ancestors.
    void Rest(SceneObject& object) {
        resting = true;
        for (SceneObject* o = &object; o != nullptr; o = o->Parent()) {
            o->AddPoseWatch();
            watched.emplace_back(o);
        }
    }
    // Wakes, dropping the watches (an object that went in the meantime took its watch with it); false
    // when it was awake already.
    bool Wake() {
        if (!resting) {
            return false;
        }
        resting = false;
        unchangedSyncs = 0;
        for (const Handle<SceneObject>& w : watched) {
            if (SceneObject* o = w.Get()) {
                o->RemovePoseWatch();
            }
        }
        watched.clear();
        return true;
    }
};

} // namespace Platform::BulletBackend
