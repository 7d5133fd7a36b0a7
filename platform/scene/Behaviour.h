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

// Which per-frame calls a behaviour class overrides, so that the scenes call only those that do.
enum class FrameCalls : std::uint8_t { None = 0, Update = 1, FixedUpdate = 2 };
constexpr FrameCalls operator|(FrameCalls a, FrameCalls b) {
    return static_cast<FrameCalls>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasCall(FrameCalls calls, FrameCalls call) {
    return (static_cast<std::uint8_t>(calls) & static_cast<std::uint8_t>(call)) != 0;
}

namespace detail {
// The next unused class index; called once per behaviour class.
std::uint32_t NextBehaviourClassIndex();
} // namespace detail

// A small number of its own for each behaviour class, handed out on first use; the scenes keep one list
// of switched-on behaviours per index.
template <class T> std::uint32_t BehaviourClassIndex() {
    static const std::uint32_t index = detail::NextBehaviourClassIndex();
    return index;
}

class Behaviour : public Object {
public:
    ~Behaviour() override;

    // The object this behaviour sits on; valid for the behaviour's whole life.
    SceneObject& GetSceneObject() const { return *sceneObject_; }
    // The object's name of this behaviour's class, as used in content files and inspection.
    virtual std::string_view TypeName() const = 0;
    // Visits the authored fields (what the class's Visit names); a class without Visit has none.
    virtual void Accept(FieldVisitor& /*visitor*/) {}
    // A default-constructed behaviour of the same class, not attached; null for a class that cannot be
    // default-constructed. Copying a template starts from it.
    virtual std::unique_ptr<Behaviour> NewOfSameType() const = 0;
    // The index of this behaviour's own class (BehaviourClassIndex of it).
    virtual std::uint32_t ClassIndex() const = 0;
    // The per-frame calls this behaviour's class overrides.
    virtual FrameCalls OverriddenFrameCalls() const = 0;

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
    friend class LiveList;

    // Where the behaviour sits in the scenes' lists while it is switched on; NOT_LISTED otherwise.
    static constexpr std::uint32_t NOT_LISTED = UINT32_MAX;
    struct ListSlots {
        std::uint32_t ofClass = NOT_LISTED;
        std::uint32_t update = NOT_LISTED;
        std::uint32_t fixedUpdate = NOT_LISTED;
    };

    SceneObject* sceneObject_ = nullptr;
    ListSlots slots_;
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

// Which of Update and FixedUpdate the member pointer types show overridden (a class that does not override
// one names Behaviour's own).
template <class UpdatePointer, class FixedUpdatePointer> constexpr FrameCalls FrameCallsOf() {
    FrameCalls calls = FrameCalls::None;
    if constexpr (!std::is_same_v<UpdatePointer, void (Behaviour::*)(float)>) {
        calls = calls | FrameCalls::Update;
    }
    if constexpr (!std::is_same_v<FixedUpdatePointer, void (Behaviour::*)(float)>) {
        calls = calls | FrameCalls::FixedUpdate;
    }
    return calls;
}

// Declares TypeName() for a behaviour class (the name is the one content files use), hooks the class's
// Visit and its default constructor into reflection and copying, and gives it its class index and the
// per-frame calls it overrides.
#define PLATFORM_BEHAVIOUR(Name)                                                                             \
public:                                                                                                      \
    static constexpr std::string_view TYPE_NAME = #Name;                                                     \
    using BehaviourClass = Name;                                                                             \
    std::string_view TypeName() const override {                                                             \
        return TYPE_NAME;                                                                                    \
    }                                                                                                        \
    void Accept(::Platform::FieldVisitor& visitor) override {                                                \
        ::Platform::VisitFields(*this, visitor);                                                             \
    }                                                                                                        \
    std::unique_ptr<::Platform::Behaviour> NewOfSameType() const override {                                  \
        return ::Platform::NewBehaviourOf<Name>();                                                           \
    }                                                                                                        \
    std::uint32_t ClassIndex() const override {                                                              \
        return ::Platform::BehaviourClassIndex<Name>();                                                      \
    }                                                                                                        \
    ::Platform::FrameCalls OverriddenFrameCalls() const override {                                           \
        return ::Platform::FrameCallsOf<decltype(&Name::Update), decltype(&Name::FixedUpdate)>();            \
    }

// Whether T declares itself with PLATFORM_BEHAVIOUR (rather than inheriting a base's declaration), so
// that behaviours of exactly class T are told by their class index.
template <class T, class = void> struct HasOwnClassIndex : std::false_type {};
template <class T>
struct HasOwnClassIndex<T, std::void_t<typename T::BehaviourClass>>
    : std::is_same<typename T::BehaviourClass, std::remove_const_t<T>> {};

// behaviour as a T, or null: a class index comparison for a final class with its own declaration, else a
// dynamic_cast.
template <class T> T* BehaviourAs(Behaviour& behaviour) {
    if constexpr (std::is_final_v<T> && HasOwnClassIndex<T>::value) {
        return behaviour.ClassIndex() == BehaviourClassIndex<std::remove_const_t<T>>()
                   ? static_cast<T*>(&behaviour)
                   : nullptr;
    } else {
        return dynamic_cast<T*>(&behaviour);
    }
}

} // namespace Platform
