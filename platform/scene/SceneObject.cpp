/*
 * Keeps the object tree and turns changes to it into lifecycle calls. Creation, reparenting and
 * release go through MoveTo, which sets the scene for a whole subtree and then calls
 * RefreshActivity. That works out whether each object is active and, when this changes inside a
 * scene, runs Awake and OnEnable or OnDisable on its behaviours. Callbacks can change the tree or
 * the activity midway, so flags are set before the calls they record and loops read sizes and
 * flags afresh.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "util/Assert.h"

namespace Platform {

namespace {

float SafeDivide(float a, float b) {
    // A parent axis scaled to zero yields 0 instead of infinity or NaN: 6 / 2 gives 3, 6 / 0 gives
    // 0.
    return b == 0.0f ? 0.0f : a / b;
}

} // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
    MarkPoseChanged();
}

SceneObject::~SceneObject() = default;

// Hierarchy ----------------------------------------------------------------------------------------------

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    // Moving under itself or its own descendant would make a cycle that no scene owns, so it is
    // ignored like a move to the current parent.
    if (newParent == parent_ || newParent == this ||
        (newParent != nullptr && newParent->IsDescendantOf(*this))) {
        return;
    }
    MORVALT_ASSERT(parent_ != nullptr || scene_ != nullptr,
                   "a detached root is owned by its holder, not a parent");
    Scene* targetScene = newParent != nullptr ? newParent->scene_ : scene_;
    MORVALT_ASSERT(newParent != nullptr || targetScene != nullptr,
                   "a dormant object cannot become a scene root");
    // The world pose has to be read while parent_ still names the old parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();

    std::unique_ptr<SceneObject> self =
        parent_ != nullptr ? parent_->children_.Take(*this) : scene_->ReleaseRoot(*this);
    parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.Append(std::move(self));
    } else {
        targetScene->roots_.Append(std::move(self));
    }
    if (worldPositionStays) {
        // The local scale is what the new parent's scale leaves over: world scale 6 under a parent
        // scale of 2 becomes 3.
        const Vec3 parentScale = newParent != nullptr ? newParent->LossyScale() : Vec3::One();
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        SetPositionAndRotation(worldPosition, worldRotation);
    }
    MarkPoseChanged();
    // This comes last, so callbacks see the final parent and pose. If neither scene nor activity
    // changes, no lifecycle call is made.
    MoveTo(targetScene, newParent == nullptr || newParent->activeInHierarchy_);
}

int SceneObject::SiblingIndex() const {
    return parent_ != nullptr ? parent_->children_.IndexOf(*this) : 0;
}

void SceneObject::SetAsFirstSibling() {
    if (parent_ != nullptr) {
        parent_->children_.MoveToFront(*this);
    }
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return AdoptChild(std::make_unique<SceneObject>(std::move(childName)));
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    SceneObject& ref = children_.Append(std::move(child));
    ref.MarkPoseChanged();
    ref.MoveTo(scene_, activeInHierarchy_);
    return ref;
}

std::unique_ptr<SceneObject> SceneObject::ReleaseChild(SceneObject& child) {
    std::unique_ptr<SceneObject> owned = children_.Take(child);
    owned->parent_ = nullptr;
    owned->MarkPoseChanged();
    // Leaving the scene brings OnDisable but not OnDestroy; FlushDestroyed calls DestroyBehaviours
    // before it releases a child.
    owned->MoveTo(nullptr, true);
    return owned;
}

bool SceneObject::IsDescendantOf(const SceneObject& other) const {
    for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &other) {
            return true;
        }
    }
    return false;
}

// Activity -----------------------------------------------------------------------------------------------

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActivity(parent_ == nullptr || parent_->activeInHierarchy_);
}

void SceneObject::RefreshActivity(bool parentActive) {
    const bool nowActive = activeSelf_ && parentActive && !destroyed_;
    // Children depend on this result alone, so an unchanged result ends the pass for the whole
    // subtree.
    if (nowActive == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = nowActive;
    if (scene_ != nullptr) {
        if (nowActive) {
            EnterHierarchyActive();
        } else {
            LeaveHierarchyActive();
        }
    }
    for (int i = 0; i < children_.Count(); ++i) {
        // The field is read again for each child because a callback, here or in an earlier child,
        // may have changed it since nowActive was worked out.
        children_.At(i)->RefreshActivity(activeInHierarchy_);
    }
}

void SceneObject::MoveTo(Scene* newScene, bool parentActive) {
    if (scene_ != nullptr && newScene == nullptr) {
        // Disabling must come before the scene is cleared, since LeaveHierarchyActive reaches the
        // manager through scene_.
        RefreshActivity(false);
        SetSceneRecursive(nullptr);
        ClearActivityFlags();
    } else if (scene_ == nullptr && newScene != nullptr) {
        // A dormant tree can already have its activity flags set, because RefreshActivity sets
        // them without a scene. Left set, they would make the refresh below see no change and skip
        // Awake and OnEnable.
        ClearActivityFlags();
        SetSceneRecursive(newScene);
    } else {
        // A move between two scenes only changes the scene pointers; behaviours stay switched on
        // unless the new parent's activity differs.
        SetSceneRecursive(newScene);
    }
    RefreshActivity(parentActive);
}

void SceneObject::ClearActivityFlags() {
    // Resets the flags without lifecycle calls, unlike RefreshActivity(false).
    activeInHierarchy_ = false;
    for (int i = 0; i < children_.Count(); ++i) {
        children_.At(i)->ClearActivityFlags();
    }
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (int i = 0; i < children_.Count(); ++i) {
        children_.At(i)->SetSceneRecursive(scene);
    }
}

void SceneObject::EnterHierarchyActive() {
    SceneManager& manager = scene_->Manager();
    // Awake or OnEnable may attach behaviours or deactivate the object, so both are checked on
    // each pass. One attached meanwhile has already had its Awake, and awoken_ prevents a second.
    for (std::size_t i = 0; i < behaviours_.size() && activeInHierarchy_; ++i) {
        Behaviour& b = *behaviours_[i];
        if (!b.awoken_) {
            b.awoken_ = true;
            b.Awake();
        }
        // If Awake deactivated the object, OnEnable is skipped, and LeaveHierarchyActive gave no
        // OnDisable as enabledCalled_ was still false.
        if (activeInHierarchy_ && !b.enabledCalled_) {
            b.enabledCalled_ = true;
            manager.SwitchOn(b);
            b.OnEnable();
        }
        if (!b.started_) {
            manager.QueueStart(b);
        }
    }
}

void SceneObject::LeaveHierarchyActive() {
    SceneManager& manager = scene_->Manager();
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& b = *behaviours_[i];
        // Only a behaviour that got OnEnable gets OnDisable, which keeps the two paired.
        if (b.enabledCalled_) {
            b.enabledCalled_ = false;
            manager.SwitchOff(b);
            ++b.disableCount_;
            b.OnDisable();
        }
    }
}

void SceneObject::MarkDestroyedRecursive() {
    destroyed_ = true;
    for (int i = 0; i < children_.Count(); ++i) {
        children_.At(i)->MarkDestroyedRecursive();
    }
}

void SceneObject::DestroyBehaviours() {
    // Descendants get OnDestroy before the object's own behaviours.
    for (int i = 0; i < children_.Count(); ++i) {
        children_.At(i)->DestroyBehaviours();
    }
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& b = *behaviours_[i];
        // Behaviours that never awoke get no OnDestroy, and clearing the flag makes a second pass
        // do nothing.
        if (b.awoken_) {
            b.awoken_ = false;
            b.OnDestroy();
        }
    }
}

// Behaviours ---------------------------------------------------------------------------------------------

Behaviour& SceneObject::AttachBehaviour(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& ref = *behaviour;
    ref.sceneObject_ = this;
    behaviours_.push_back(std::move(behaviour));
    // On an inactive or dormant object the behaviour just waits; EnterHierarchyActive wakes it
    // later.
    if (scene_ != nullptr && activeInHierarchy_) {
        ref.awoken_ = true;
        ref.Awake();
        if (activeInHierarchy_) {
            ref.enabledCalled_ = true;
            scene_->Manager().SwitchOn(ref);
            ref.OnEnable();
        }
        scene_->Manager().QueueStart(ref);
    }
    return ref;
}

bool Behaviour::IsActiveAndEnabled() const {
    // The scene test is needed because objects of a dormant tree can read as active in their
    // hierarchy.
    return enabled && sceneObject_ != nullptr && sceneObject_->GetScene() != nullptr &&
           sceneObject_->ActiveInHierarchy();
}

} // namespace Platform
