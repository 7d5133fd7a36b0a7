#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "util/Assert.h"

namespace Platform {

namespace {

float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

std::unique_ptr<SceneObject> TakeFrom(std::vector<std::unique_ptr<SceneObject>>& list, SceneObject& object) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    MORVALT_ASSERT(it != list.end(), "object is not in the list that should own it");
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

} // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
    MarkPoseChanged();
}

SceneObject::~SceneObject() = default;

// Hierarchy ----------------------------------------------------------------------------------------------

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this ||
        (newParent != nullptr && newParent->IsDescendantOf(*this))) {
        return;
    }
    MORVALT_ASSERT(parent_ != nullptr || scene_ != nullptr,
                   "a detached root is owned by its holder, not a parent");
    Scene* targetScene = newParent != nullptr ? newParent->scene_ : scene_;
    MORVALT_ASSERT(newParent != nullptr || targetScene != nullptr,
                   "a dormant object cannot become a scene root");
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();

    std::unique_ptr<SceneObject> self =
        parent_ != nullptr ? TakeFrom(parent_->children_, *this) : scene_->ReleaseRoot(*this);
    parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(std::move(self));
    } else {
        targetScene->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        const Vec3 parentScale = newParent != nullptr ? newParent->LossyScale() : Vec3::One();
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        SetPositionAndRotation(worldPosition, worldRotation);
    }
    MarkPoseChanged();
    MoveTo(targetScene, newParent == nullptr || newParent->activeInHierarchy_);
}

int SceneObject::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    for (int i = 0; i < parent_->ChildCount(); ++i) {
        if (parent_->Child(i) == this) {
            return i;
        }
    }
    return 0;
}

void SceneObject::SetAsFirstSibling() {
    if (parent_ == nullptr) {
        return;
    }
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    std::rotate(list.begin(), it, it + 1);
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return AdoptChild(std::make_unique<SceneObject>(std::move(childName)));
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    SceneObject& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    ref.MarkPoseChanged();
    ref.MoveTo(scene_, activeInHierarchy_);
    return ref;
}

std::unique_ptr<SceneObject> SceneObject::ReleaseChild(SceneObject& child) {
    std::unique_ptr<SceneObject> owned = TakeFrom(children_, child);
    owned->parent_ = nullptr;
    owned->MarkPoseChanged();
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
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActivity(activeInHierarchy_);
    }
}

void SceneObject::MoveTo(Scene* newScene, bool parentActive) {
    if (scene_ != nullptr && newScene == nullptr) {
        RefreshActivity(false);
        SetSceneRecursive(nullptr);
        ClearActivityFlags();
    } else if (scene_ == nullptr && newScene != nullptr) {
        ClearActivityFlags();
        SetSceneRecursive(newScene);
    } else {
        SetSceneRecursive(newScene);
    }
    RefreshActivity(parentActive);
}

void SceneObject::ClearActivityFlags() {
    activeInHierarchy_ = false;
    for (auto& c : children_) {
        c->ClearActivityFlags();
    }
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) {
        c->SetSceneRecursive(scene);
    }
}

void SceneObject::EnterHierarchyActive() {
    SceneManager& manager = scene_->Manager();
    for (std::size_t i = 0; i < behaviours_.size() && activeInHierarchy_; ++i) {
        Behaviour& b = *behaviours_[i];
        if (!b.awoken_) {
            b.awoken_ = true;
            b.Awake();
        }
        if (activeInHierarchy_ && !b.enabledCalled_) {
            b.enabledCalled_ = true;
            b.OnEnable();
        }
        if (!b.started_) {
            manager.QueueStart(b);
        }
    }
}

void SceneObject::LeaveHierarchyActive() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& b = *behaviours_[i];
        if (b.enabledCalled_) {
            b.enabledCalled_ = false;
            ++b.disableCount_;
            b.OnDisable();
        }
    }
}

void SceneObject::MarkDestroyedRecursive() {
    destroyed_ = true;
    for (auto& c : children_) {
        c->MarkDestroyedRecursive();
    }
}

void SceneObject::DestroyBehaviours() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->DestroyBehaviours();
    }
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& b = *behaviours_[i];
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
    if (scene_ != nullptr && activeInHierarchy_) {
        ref.awoken_ = true;
        ref.Awake();
        if (activeInHierarchy_) {
            ref.enabledCalled_ = true;
            ref.OnEnable();
        }
        scene_->Manager().QueueStart(ref);
    }
    return ref;
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && sceneObject_ != nullptr && sceneObject_->GetScene() != nullptr &&
           sceneObject_->ActiveInHierarchy();
}

} // namespace Platform
