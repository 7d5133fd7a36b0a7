// A field's reference to a stored template whose root carries a T (a behaviour class, or SceneObject for
// any template). Copies of the referencing object keep pointing at the same template.
#pragma once

#include <type_traits>

#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TreeCopy.h"

namespace Platform {

template <class T> class TemplateRef {
public:
    TemplateRef() = default;

    // The referenced template, or null.
    const ObjectTemplate* Template() const { return template_; }
    // The T on the template's stored root, or null for an empty reference. Systems read templates through
    // it (and the pool keys on it); it is never registered or switched.
    T* Get() const { return template_ == nullptr ? nullptr : RootTarget(*template_); }
    explicit operator bool() const { return template_ != nullptr; }
    bool operator==(const TemplateRef&) const = default;

    // Refers to source (null empties); refused, and nothing changes, when its root carries no T.
    bool Set(const ObjectTemplate* source) {
        if (source != nullptr && RootTarget(*source) == nullptr) {
            return false;
        }
        template_ = source;
        return true;
    }

    // Copies the template like ObjectTemplate::Instantiate and returns the copy's T; null when empty.
    T* Instantiate(SceneManager& scenes, SceneObject* parent = nullptr) const {
        if (template_ == nullptr) {
            return nullptr;
        }
        TreeCopy copy(template_->Root());
        T* target = copy.CopyOf(Get());
        ObjectTemplate::Place(copy.TakeRoot(), scenes, parent);
        return target;
    }

private:
    static T* RootTarget(const ObjectTemplate& source) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &source.Root();
        } else {
            return source.Root().GetBehaviour<T>();
        }
    }

    const ObjectTemplate* template_ = nullptr;
};

} // namespace Platform
