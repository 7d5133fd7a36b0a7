// The loaded scenes and the behaviour lifecycle around them: pending Start calls, per-frame and
// per-step behaviour updates, deferred destruction, the switched-on behaviours of each class, finding
// active behaviours of a type, and loading scenes by name (additively, replacing all, unloading),
// completed at the start of the next frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/CallbackList.h"
#include "platform/scene/LiveList.h"
#include "platform/scene/Scene.h"

namespace Platform {

class NavigationWorld;
class PhysicsWorld;
struct Services;

// Where scenes loaded by name come from (content files, or scenes built in code).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    // Whether a scene of that name exists.
    virtual bool HasScene(std::string_view name) const = 0;
    // Fills a new, empty scene with the content of the scene of that name.
    virtual void BuildScene(std::string_view name, Scene& scene) = 0;
};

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
    // OnUnloadingAll, then every loaded scene unloaded, the last loaded first (a replacing load, the end of
    // a run, this manager's destruction).
    void UnloadAll();
    int LoadedCount() const { return static_cast<int>(scenes_.size()); }
    Scene& LoadedAt(int index) const { return *scenes_[static_cast<std::size_t>(index)]; }
    Scene* ByName(std::string_view name) const;
    // The scene that receives new root objects; null when nothing is loaded.
    Scene* Active() const { return active_; }
    void SetActive(Scene& scene) { active_ = &scene; }

    // The platform services of this run, for behaviours that need more than their scene; may be null.
    Services* GetServices() const { return services_; }
    void SetServices(Services* services) { services_ = services; }

    // Loading by name --------------------------------------------------------------------------------------
    // The source of LoadSceneAdditive and LoadScene; must outlive its use here.
    void SetSceneSource(SceneSource* source) { source_ = source; }
    // Adds the scene at once, empty, at the end of the loaded scenes (so it is found by name and counts as
    // loaded); its content arrives at the next CompletePendingLoads. Null for a name the source lacks.
    Scene* LoadSceneAdditive(std::string name);
    // Replaces every loaded scene by a fresh load of name (which becomes active) at the next
    // CompletePendingLoads, through UnloadAll; the old scenes' objects get OnDisable and OnDestroy. False
    // for an unknown name.
    bool LoadScene(std::string name);
    // Unloads the scene at the next CompletePendingLoads.
    void UnloadSceneAsync(Scene& scene);
    // Whether an unload of the scene is pending.
    bool IsUnloadPending(const Scene& scene) const;
    // Runs the loads, replacements and unloads requested so far, in request order; the frame loop calls it
    // at the start of each frame.
    void CompletePendingLoads();
    bool HasPendingLoads() const { return !pending_.empty(); }

    // A new root object in the active scene (which must exist).
    SceneObject& CreateObject(std::string name);
    // Marks the object and its subtree destroyed: they leave finds and disable at once, and are deleted
    // (OnDestroy, handles read missing) at the next FlushDestroyed.
    void Destroy(SceneObject& object);
    // Deletes everything Destroy marked; the frame loop calls it at the end of each frame.
    void FlushDestroyed();
    // The watched objects (SceneObject::AddPoseWatch) whose own pose changed since the last call, each
    // once, in the order of their first change; the world that placed the watches drains it.
    std::vector<Handle<SceneObject>> TakeWatchedPoseChanges();

    // The physics and navigation worlds that behaviours of these scenes register with (null: none).
    PhysicsWorld* Physics() const { return physics_; }
    void SetPhysics(PhysicsWorld* world) { physics_ = world; }
    NavigationWorld* Navigation() const { return navigation_; }
    void SetNavigation(NavigationWorld* world) { navigation_ = world; }
    // Called once a scene's objects are all built from its source, and when a scene is about to go (after
    // its behaviours are destroyed): worlds that attach to the scenes read or forget whole scenes here.
    CallbackList<const Scene&> OnSceneBuilt;
    CallbackList<const Scene&> OnSceneUnloading;
    // Called when every loaded scene is about to go at once, while all of them are still whole: whatever
    // reads across scenes (the game's end save) does its last work here.
    CallbackList<> OnUnloadingAll;

    // Start on every behaviour that became active since the last call, in activation order.
    void RunPendingStarts();
    // Update / FixedUpdate on every active, enabled and started behaviour whose class overrides it, in the
    // order they were switched on; one switched on during the walk waits for the next.
    void UpdateBehaviours(float deltaTime);
    void FixedUpdateBehaviours(float fixedDeltaTime);
    // OnApplicationFocus / OnApplicationPause on every active behaviour.
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);

    // The frame loop's way to reach a kind: visit(T&) on every active and enabled behaviour of class T
    // (exactly T, declared with PLATFORM_BEHAVIOUR), in the order they were switched on, without walking
    // the scenes. One switched on during the walk waits for the next walk; one switched off before the
    // walk reaches it is skipped. visit may return false to stop.
    template <class T, class F> void ForEachEnabled(F&& visit) const;
    // The first behaviour of ForEachEnabled<T> for which accept(T&) holds, or null.
    template <class T, class P> T* FirstEnabled(P&& accept) const;

    // Start-up and tools only (the frame loop uses ForEachEnabled): every active and enabled behaviour of
    // type T in all loaded scenes, in scene and tree order.
    template <class T> std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        ForEachActiveBehaviour([&found](Behaviour& b) {
            if (T* t = BehaviourAs<T>(b)) {
                found.push_back(t);
            }
            return true;
        });
        return found;
    }
    template <class T> T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachActiveBehaviour([&found](Behaviour& b) {
            found = BehaviourAs<T>(b);
            return found == nullptr;
        });
        return found;
    }

private:
    friend class SceneObject;

    template <class F> void ForEachActiveBehaviour(F&& visit) const;
    void QueueStart(Behaviour& behaviour) { pendingStarts_.emplace_back(&behaviour); }
    // A behaviour's object became active in a loaded scene (just before its OnEnable), or stopped being
    // so (just before its OnDisable): it joins or leaves the lists of its class and its frame calls.
    void SwitchOn(Behaviour& behaviour);
    void SwitchOff(Behaviour& behaviour);
    void ReportWatchedPoseChange(SceneObject& object);
    LiveList* ClassList(std::uint32_t classIndex) const {
        return classIndex < byClass_.size() ? byClass_[classIndex].get() : nullptr;
    }

    struct PendingLoad {
        enum class Kind { Additive, Replace, Unload };
        Kind kind;
        std::string name;
        Scene* scene;
    };

    void CompleteReplace(const std::string& name);
    // The source's content, then the scene's navmesh tiles.
    void BuildFromSource(const std::string& name, Scene& scene);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    SceneSource* source_ = nullptr;
    Services* services_ = nullptr;
    std::vector<PendingLoad> pending_;
    std::vector<Handle<Behaviour>> pendingStarts_;
    std::vector<Handle<SceneObject>> pendingDestroy_;
    std::vector<Handle<SceneObject>> watchedPoseChanges_;
    PhysicsWorld* physics_ = nullptr;
    NavigationWorld* navigation_ = nullptr;
    // Switched-on behaviours by class index (null: no behaviour of that class was switched on yet), and
    // those whose class overrides Update or FixedUpdate. Mutable: walks of a const manager keep count.
    std::vector<std::unique_ptr<LiveList>> byClass_;
    mutable LiveList updaters_;
    mutable LiveList fixedUpdaters_;
};

} // namespace Platform

#include "platform/scene/SceneManager.inl"
