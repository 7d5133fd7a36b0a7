#include "platform/scene/BoundCallbackList.h"

#include <string>
#include <vector>

#include "platform/scene/BoundMethods.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

struct Entry {
    std::string name;
    std::type_index type;
    std::function<bool(Object&, const BoundCallback&)> call;
};

// Filled once at start-up by each layer, read-only afterwards; SceneObject's own method comes first.
std::vector<Entry>& Methods() {
    static std::vector<Entry> methods = {
        {"SetActive", typeid(SceneObject),
         [](Object& target, const BoundCallback& callback) {
             auto* object = dynamic_cast<SceneObject*>(&target);
             if (object == nullptr) {
                 return false;
             }
             object->SetActive(callback.boolArgument);
             return true;
         }},
    };
    return methods;
}

} // namespace

void BoundMethods::Add(std::string_view name, std::type_index type, TypedCall call) {
    for (const Entry& entry : Methods()) {
        if (entry.name == name && entry.type == type) {
            return;
        }
    }
    Methods().push_back({std::string(name), type, std::move(call)});
}

bool BoundMethods::Call(Object& target, const BoundCallback& callback) {
    for (const Entry& entry : Methods()) {
        if (entry.name == callback.method && entry.call(target, callback)) {
            return true;
        }
    }
    return false;
}

bool BoundMethods::IsKnown(std::string_view name) {
    for (const Entry& entry : Methods()) {
        if (entry.name == name) {
            return true;
        }
    }
    return false;
}

void BoundCallbackList::Invoke() const {
    // A copy: a callback may edit the list it was called from (a target switched off and on again).
    const std::vector<BoundCallback> entries = callbacks;
    for (const BoundCallback& callback : entries) {
        if (Object* target = callback.target.Get()) {
            BoundMethods::Call(*target, callback);
        }
    }
}

} // namespace Platform
