// A reference field (Handle<T>) seen without T: read it, test a candidate target, point it elsewhere. The
// target type is checked on every write, so a loader or a copier can never store a wrong kind of object.
#pragma once

#include <string_view>
#include <type_traits>

#include "platform/reflect/Handle.h"

namespace Platform {

class SceneObject;

// The name of a class for messages: "SceneObject", the class's TYPE_NAME, or "Object".
template <class T> constexpr std::string_view ReflectedTypeName() {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return "SceneObject";
    } else if constexpr (requires { T::TYPE_NAME; }) {
        return T::TYPE_NAME;
    } else {
        return "Object";
    }
}

class ObjectRefField {
public:
    template <class T> explicit ObjectRefField(Handle<T>& handle) : handle_(&handle), ops_(&OPS<T>) {}

    // The referenced object, or null (empty, or destroyed).
    Object* Get() const { return ops_->get(handle_); }
    // Whether target (null included) may be stored here.
    bool Accepts(Object* target) const { return target == nullptr || ops_->cast(target) != nullptr; }
    // Points the reference at target (null empties it); refused, and nothing changes, when target is not
    // of the referenced type.
    bool Set(Object* target) const {
        if (!Accepts(target)) {
            return false;
        }
        ops_->set(handle_, target);
        return true;
    }
    // The referenced type's name, for messages.
    std::string_view TargetTypeName() const { return ops_->typeName; }

private:
    struct Ops {
        Object* (*get)(const void*);
        Object* (*cast)(Object*);
        void (*set)(void*, Object*);
        std::string_view typeName;
    };
    template <class T>
    static constexpr Ops OPS = {
        [](const void* h) -> Object* { return static_cast<const Handle<T>*>(h)->Get(); },
        [](Object* o) -> Object* { return dynamic_cast<T*>(o); },
        [](void* h, Object* o) { *static_cast<Handle<T>*>(h) = Handle<T>(dynamic_cast<T*>(o)); },
        ReflectedTypeName<T>(),
    };

    void* handle_;
    const Ops* ops_;
};

} // namespace Platform
