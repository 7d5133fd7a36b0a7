// A scene behaviour: a script component on a scene object that the platform calls. Lifecycle, in order:
// Awake (first activation in a loaded scene) -> OnEnable -> Start (before the first frame update) ->
// Update / FixedUpdate while active -> OnDisable -> OnDestroy (only if Awake ran). A behaviour lists its
// authored fields once, in a member template Visit(V& v) calling v("contentName", member); loading,
// copying and inspection reach them through Accept.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/reflect/FieldVisitor.h"
#include "platform/reflect/Handle.h"

namespace Platform {

class SceneObject;
class Collider;
struct Collision;

class Behaviour : public Object {
public:
    ~Behaviour() override = default;

    // The object this behaviour sits on; valid for the behaviour's whole life.
    SceneObject& GetSceneObject() const { return *sceneObject_; }
    // The object's name of this behaviour's class, as used in content files and inspection.
    virtual std::string_view TypeName() const = 0;
    // Visits the authored fields (what the class's Visit names); a class without Visit has none.
    virtual void Accept(FieldVisitor& /*visitor*/) {}
    // A default-constructed behaviour of the same class, not attached; null for a class that cannot be
    // default-constructed. Copying a template starts from it.
    virtual std::unique_ptr<Behaviour> NewOfSameType() const = 0;

    // Whether the behaviour takes part (gets Update calls); objects, not behaviours, are switched in game.
    bool enabled = true;
    // Whether the behaviour is enabled and its object is active in a loaded scene.
    bool IsActiveAndEnabled() const;
    // How many times the behaviour has been switched off (OnDisable); frame routines started before a
    // switch-off end with it, even when the object is switched on again before they resume.
    std::uint32_t DisableCount() const { return disableCount_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void FixedUpdate(float /*fixedDeltaTime*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // A named event of a clip played by the animation controller on this object, delivered during the
    // controller's evaluation when playback crosses the event's time.
    virtual void OnAnimationEvent(std::string_view /*eventName*/) {}

private:
    friend class SceneObject;
    friend class SceneManager;

    SceneObject* sceneObject_ = nullptr;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    std::uint32_t disableCount_ = 0;
};

// A new T, or null when T has no default constructor.
template <class T> std::unique_ptr<Behaviour> NewBehaviourOf() {
    if constexpr (std::is_default_constructible_v<T>) {
        return std::make_unique<T>();
    } else {
        return nullptr;
    }
}

// Declares TypeName() for a behaviour class (the name is the one content files use), and hooks the
// class's Visit and its default constructor into reflection and copying.
#define PLATFORM_BEHAVIOUR(Name)                                                                             \
public:                                                                                                      \
    static constexpr std::string_view TYPE_NAME = #Name;                                                     \
    std::string_view TypeName() const override {                                                             \
        return TYPE_NAME;                                                                                    \
    }                                                                                                        \
    void Accept(::Platform::FieldVisitor& visitor) override {                                                \
        ::Platform::VisitFields(*this, visitor);                                                             \
    }                                                                                                        \
    std::unique_ptr<::Platform::Behaviour> NewOfSameType() const override {                                  \
        return ::Platform::NewBehaviourOf<Name>();                                                           \
    }

} // namespace Platform
