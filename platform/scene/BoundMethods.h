// The methods a bound callback can name, per class: a class offers a method under a name, and an entry of
// a BoundCallbackList that names it on a target of that class (or a class derived from it) calls it.
// Each layer registers its classes' methods once at start-up; SceneObject's "SetActive" is built in.
#pragma once

#include <functional>
#include <string_view>
#include <typeindex>

#include "platform/scene/BoundCallbackList.h"

namespace Platform {

class BoundMethods {
public:
    // Offers method under name on targets of class T; registering a name for a class again changes
    // nothing. For a name offered by several classes, the first registered class the target belongs to wins.
    template <class T> static void Register(std::string_view name, void (*method)(T&, const BoundCallback&)) {
        Add(name, typeid(T), [method](Object& target, const BoundCallback& callback) {
            T* typed = dynamic_cast<T*>(&target);
            if (typed == nullptr) {
                return false;
            }
            method(*typed, callback);
            return true;
        });
    }
    // Calls the method of that name that target's class offers; false when it offers none.
    static bool Call(Object& target, const BoundCallback& callback);
    // Whether some class offers a method of that name (content checks).
    static bool IsKnown(std::string_view name);

private:
    // Calls the method if target is of its class; reports whether it was.
    using TypedCall = std::function<bool(Object&, const BoundCallback&)>;
    static void Add(std::string_view name, std::type_index type, TypedCall call);
};

} // namespace Platform
