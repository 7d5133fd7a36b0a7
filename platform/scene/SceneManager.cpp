/*
 * Drives loaded scenes and the lifecycle of their behaviours. SceneObject calls SwitchOn and
 * SwitchOff as activity changes, which keeps the lists that the update walks use, so updates need
 * no pass over the scene tree. Destroy and QueueStart only queue handles; FlushDestroyed and
 * RunPendingStarts swap the queue out and repeat until it is empty, so work queued by a callback
 * is done in the same call.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "util/Assert.h"

namespace Platform {

SceneManager::~SceneManager() {
    UnloadAll();
}

Scene& SceneManager::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
    if (active_ == nullptr) {
        active_ = scenes_.back().get();
    }
    return *scenes_.back();
}

void SceneManager::UnloadScene(Scene& scene) {
    // The whole scene is disabled before the first OnDestroy, so no behaviour is destroyed while
    // others in the scene are yet to be disabled by this pass.
    for (int i = 0; i < scene.RootCount(); ++i) {
        scene.RootAt(i).RefreshActivity(false);
    }
    for (int i = 0; i < scene.RootCount(); ++i) {
        scene.RootAt(i).DestroyBehaviours();
    }
    OnSceneUnloading.Invoke(scene);
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; });
    MORVALT_ASSERT(it != scenes_.end(), "unloading a scene this manager does not hold");
    // Keeping the scene in a local takes it out of scenes_ and moves active_ off it before its
    // objects are deleted, at the end of the call.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == owned.get()) {
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    }
}

void SceneManager::UnloadAll() {
    OnUnloadingAll.Invoke();
    while (!scenes_.empty()) {
        UnloadScene(*scenes_.back());
    }
}

Scene* SceneManager::ByName(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->Name() == name) {
            return s.get();
        }
    }
    return nullptr;
}

SceneObject& SceneManager::CreateObject(std::string name) {
    MORVALT_ASSERT(active_ != nullptr, "creating an object with no scene loaded");
    return active_->CreateObject(std::move(name));
}

void SceneManager::Destroy(SceneObject& object) {
    // An object already marked, directly or through an ancestor, is not queued twice.
    if (object.destroyed_) {
        return;
    }
    // Marking comes first: destroyed_ makes RefreshActivity settle on inactive whatever the
    // parent's state.
    object.MarkDestroyedRecursive();
    object.RefreshActivity(object.parent_ == nullptr || object.parent_->activeInHierarchy_);
    pendingDestroy_.emplace_back(&object);
}

void SceneManager::FlushDestroyed() {
    while (!pendingDestroy_.empty()) {
        std::vector<Handle<SceneObject>> batch;
        batch.swap(pendingDestroy_);
        for (const auto& handle : batch) {
            SceneObject* object = handle.Get();
            // The object may have gone since it was queued, for example with its unloaded scene.
            if (object == nullptr) {
                continue;
            }
            // OnDestroy runs while the object still has its parent and scene; only then is it
            // unlinked and deleted.
            object->DestroyBehaviours();
            if (object->parent_ != nullptr) {
                object->parent_->ReleaseChild(*object).reset();
            } else if (object->scene_ != nullptr) {
                object->scene_->ReleaseRoot(*object).reset();
            }
        }
    }
}

void SceneManager::ReportWatchedPoseChange(SceneObject& object) {
    // The flag keeps an object to one entry however often its pose changes, until
    // TakeWatchedPoseChanges clears it.
    if (!object.poseChangeReported_) {
        object.poseChangeReported_ = true;
        watchedPoseChanges_.emplace_back(&object);
    }
}

std::vector<Handle<SceneObject>> SceneManager::TakeWatchedPoseChanges() {
    std::vector<Handle<SceneObject>> changes;
    changes.swap(watchedPoseChanges_);
    for (const Handle<SceneObject>& handle : changes) {
        if (SceneObject* object = handle.Get()) {
            object->poseChangeReported_ = false;
        }
    }
    return changes;
}

void SceneManager::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Handle<Behaviour>> batch;
        batch.swap(pendingStarts_);
        for (const auto& handle : batch) {
            Behaviour* b = handle.Get();
            // An object switched on, off and on again before this call is queued twice; started_
            // drops the second entry. A behaviour whose object is inactive is dropped too, and
            // EnterHierarchyActive queues it again on the next activation.
            if (b != nullptr && !b->started_ && b->IsActiveAndEnabled()) {
                b->started_ = true;
                b->Start();
            }
        }
    }
}

void SceneManager::UpdateBehaviours(float deltaTime) {
    updaters_.Walk([deltaTime](Behaviour& b) {
        // List membership follows the object's activity, not the enabled field, so enabled is
        // tested on each visit.
        if (b.enabled && b.started_) {
            b.Update(deltaTime);
        }
        return true;
    });
}

void SceneManager::FixedUpdateBehaviours(float fixedDeltaTime) {
    fixedUpdaters_.Walk([fixedDeltaTime](Behaviour& b) {
        if (b.enabled && b.started_) {
            b.FixedUpdate(fixedDeltaTime);
        }
        return true;
    });
}

void SceneManager::SwitchOn(Behaviour& behaviour) {
    const std::uint32_t index = behaviour.ClassIndex();
    // Class index 3 on an empty table grows it to 4 entries, the new ones null. Each list sits
    // behind its own pointer, so growth during a walk does not move the list being walked.
    if (index >= byClass_.size()) {
        byClass_.resize(index + 1);
    }
    if (byClass_[index] == nullptr) {
        byClass_[index] = std::make_unique<LiveList>();
    }
    byClass_[index]->Join(behaviour, behaviour.slots_.ofClass);
    const FrameCalls calls = behaviour.OverriddenFrameCalls();
    if (HasCall(calls, FrameCalls::Update)) {
        updaters_.Join(behaviour, behaviour.slots_.update);
    }
    if (HasCall(calls, FrameCalls::FixedUpdate)) {
        fixedUpdaters_.Join(behaviour, behaviour.slots_.fixedUpdate);
    }
}

void SceneManager::SwitchOff(Behaviour& behaviour) {
    Behaviour::ListSlots& slots = behaviour.slots_;
    byClass_[behaviour.ClassIndex()]->Leave(slots.ofClass);
    // The slots themselves record which frame lists SwitchOn joined.
    if (slots.update != Behaviour::NOT_LISTED) {
        updaters_.Leave(slots.update);
    }
    if (slots.fixedUpdate != Behaviour::NOT_LISTED) {
        fixedUpdaters_.Leave(slots.fixedUpdate);
    }
}

void SceneManager::BroadcastFocus(bool hasFocus) {
    ForEachActiveBehaviour([hasFocus](Behaviour& b) {
        b.OnApplicationFocus(hasFocus);
        return true;
    });
}

void SceneManager::BroadcastPause(bool paused) {
    ForEachActiveBehaviour([paused](Behaviour& b) {
        b.OnApplicationPause(paused);
        return true;
    });
}

} // namespace Platform
