// The loaded scenes and the behaviour lifecycle around them: pending Start calls, per-frame and
// per-step behaviour updates, deferred destruction and finding active behaviours of a type.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"

namespace Platform {

class NavigationWorld;
class PhysicsWorld;

class SceneManager {
public:
    SceneManager() = default;
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Adds an empty scene at the end of the loaded scenes; the first one becomes the active scene.
    Scene& CreateScene(std::string name);
    // Destroys the scene's objects at once (OnDisable, then OnDestroy) and drops the scene.
    void UnloadScene(Scene& scene);
    int LoadedCount() const { return static_cast<int>(scenes_.size()); }
    Scene& LoadedAt(int index) const { return *scenes_[static_cast<std::size_t>(index)]; }
    Scene* ByName(std::string_view name) const;
    // The scene that receives new root objects; null when nothing is loaded.
    Scene* Active() const { return active_; }
    void SetActive(Scene& scene) { active_ = &scene; }

    // A new root object in the active scene (which must exist).
    SceneObject& CreateObject(std::string name);
    // Marks the object and its subtree destroyed: they leave finds and disable at once, and are deleted
    // (OnDestroy, handles read missing) at the next FlushDestroyed.
    void Destroy(SceneObject& object);
    // Deletes everything Destroy marked; the frame loop calls it at the end of each frame.
    void FlushDestroyed();

    // The physics and navigation worlds that behaviours of these scenes register with (null: none).
    PhysicsWorld* Physics() const { return physics_; }
    void SetPhysics(PhysicsWorld* world) { physics_ = world; }
    NavigationWorld* Navigation() const { return navigation_; }
    void SetNavigation(NavigationWorld* world) { navigation_ = world; }

    // Start on every behaviour that became active since the last call, in activation order.
    void RunPendingStarts();
    // Update / FixedUpdate on every active and enabled behaviour, scenes in load order, depth first.
    void UpdateBehaviours(float deltaTime);
    void FixedUpdateBehaviours(float fixedDeltaTime);
    // OnApplicationFocus / OnApplicationPause on every active behaviour.
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);

    // Every active and enabled behaviour of type T in all loaded scenes, in scene and tree order.
    template <class T> std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        ForEachActiveBehaviour([&found](Behaviour& b) {
            if (auto* t = dynamic_cast<T*>(&b)) {
                found.push_back(t);
            }
            return true;
        });
        return found;
    }
    template <class T> T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachActiveBehaviour([&found](Behaviour& b) {
            found = dynamic_cast<T*>(&b);
            return found == nullptr;
        });
        return found;
    }

private:
    friend class SceneObject;

    template <class F> void ForEachActiveBehaviour(F&& visit) const;
    void QueueStart(Behaviour& behaviour) { pendingStarts_.emplace_back(&behaviour); }

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::vector<Handle<Behaviour>> pendingStarts_;
    std::vector<Handle<SceneObject>> pendingDestroy_;
    PhysicsWorld* physics_ = nullptr;
    NavigationWorld* navigation_ = nullptr;
};

} // namespace Platform

#include "platform/scene/SceneManager.inl"
