// A node of the scene: name, layer, active flag, local pose, parent, ordered children and behaviours.
// An object outside any loaded scene (a template's stored tree) is dormant: its behaviours get no lifecycle
// calls until a copy of it lands in a scene.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ObjectList.h"

namespace Platform {

class Scene;

class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    std::string name;
    // Physics layer index; filtering only.
    int layer = 0;

    // Hierarchy ------------------------------------------------------------------------------------------
    SceneObject* Parent() const { return parent_; }
    // Moves this object under parent (null: a root of its scene). With worldPositionStays the world pose
    // is kept; otherwise the local pose is kept as it is. Parenting under one of its own descendants is
    // refused.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int ChildCount() const { return children_.Count(); }
    SceneObject* Child(int index) const { return children_.At(index); }
    int SiblingIndex() const;
    void SetAsFirstSibling();
    // Creates a new child at the end of the children, identity local pose, active.
    SceneObject& AddChild(std::string childName);
    // Takes ownership of a detached object (for example a template copy) and appends it as a child.
    SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);
    // Removes a child from this object and hands ownership to the caller; its behaviours are disabled if
    // it leaves a loaded scene.
    std::unique_ptr<SceneObject> ReleaseChild(SceneObject& child);
    bool IsDescendantOf(const SceneObject& other) const;
    // The loaded scene this object belongs to, or null for a dormant tree.
    Scene* GetScene() const { return scene_; }

    // Activity ------------------------------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every ancestor active; false once destroyed.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // Transform ------------------------------------------------------------------------------------------
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const;
    void SetPosition(Vec3 worldPosition);
    Quat Rotation() const;
    void SetRotation(Quat worldRotation);
    void SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation);
    // World scale as the product of the local scales up the chain.
    Vec3 LossyScale() const;

    // Unit world axes.
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }

    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformDirection(Vec3 localDirection) const { return Rotation() * localDirection; }
    // Turns the forward axis towards a world point; a zero or up-parallel direction keeps the rotation.
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::Up());
    // Rotates position and rotation about a world point and axis by deg degrees.
    void RotateAround(Vec3 point, Vec3 axis, float deg);
    // Turns in the object's own frame: localRotation = localRotation * Euler(eulerDeg).
    void RotateSelf(Vec3 eulerDeg);
    // Counts every change of this object's world pose (own or inherited); the physics sync reads it.
    std::uint64_t PoseVersion() const;
    // For worlds that keep a copy of poses that rarely change (static colliders) instead of reading
    // PoseVersion every step: while an object is watched, each change of its own pose is reported once to
    // its scene manager (TakeWatchedPoseChanges). Watching an object and each of its ancestors covers the
    // poses it inherits. Watches count; every AddPoseWatch needs its RemovePoseWatch.
    void AddPoseWatch() { ++poseWatches_; }
    void RemovePoseWatch();

    // Behaviours ----------------------------------------------------------------------------------------
    template <class T, class... Args> T& AddBehaviour(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AttachBehaviour(std::move(owned));
        return ref;
    }
    // Appends an already built behaviour; lifecycle calls follow if this object is live.
    Behaviour& AttachBehaviour(std::unique_ptr<Behaviour> behaviour);
    template <class T> T* GetBehaviour() const {
        for (const auto& b : behaviours_) {
            if (T* t = BehaviourAs<T>(*b)) {
                return t;
            }
        }
        return nullptr;
    }
    // The first behaviour of type T on this object or its descendants, depth first in child order.
    template <class T> T* GetBehaviourInChildren() const {
        if (T* t = GetBehaviour<T>()) {
            return t;
        }
        for (int i = 0; i < children_.Count(); ++i) {
            if (T* t = children_.At(i)->GetBehaviourInChildren<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    int BehaviourCount() const { return static_cast<int>(behaviours_.size()); }
    Behaviour& BehaviourAt(int index) const { return *behaviours_[static_cast<std::size_t>(index)]; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class ObjectList;

    static constexpr std::uint32_t NOT_LISTED = UINT32_MAX;

    // Recomputes activeInHierarchy down the subtree, with enable/disable calls where it changes.
    void RefreshActivity(bool parentActive);
    // Moves the subtree into newScene (null: dormant) with the lifecycle calls that crossing implies.
    void MoveTo(Scene* newScene, bool parentActive);
    void ClearActivityFlags();
    void SetSceneRecursive(Scene* scene);
    void EnterHierarchyActive();
    void LeaveHierarchyActive();
    void MarkPoseChanged();
    void MarkDestroyedRecursive();
    void DestroyBehaviours();

    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    ObjectList children_;
    // Where this object sits in the list that owns it (its parent's children or its scene's roots).
    std::uint32_t listSlot_ = NOT_LISTED;
    std::uint32_t poseWatches_ = 0;
    // Reported to the scene manager since its last TakeWatchedPoseChanges.
    bool poseChangeReported_ = false;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::One();
    std::uint64_t ownPoseVersion_ = 0;
};

} // namespace Platform
