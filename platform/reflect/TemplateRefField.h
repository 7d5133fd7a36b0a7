// A template reference field (TemplateRef<T>) seen without T. A write is refused when the template's root
// does not carry a T, so a loader reports a wrongly wired template instead of storing it.
#pragma once

#include <string_view>

#include "platform/reflect/ObjectRefField.h"

namespace Platform {

class ObjectTemplate;
template <class T> class TemplateRef;

class TemplateRefField {
public:
    template <class T> explicit TemplateRefField(TemplateRef<T>& ref) : ref_(&ref), ops_(&OPS<T>) {}

    const ObjectTemplate* Get() const { return ops_->get(ref_); }
    // Refers to source (null empties); refused, and nothing changes, when its root has no T.
    bool Set(const ObjectTemplate* source) const { return ops_->set(ref_, source); }
    // The type the template's root must carry, for messages.
    std::string_view TargetTypeName() const { return ops_->typeName; }

private:
    struct Ops {
        const ObjectTemplate* (*get)(const void*);
        bool (*set)(void*, const ObjectTemplate*);
        std::string_view typeName;
    };
    template <class T>
    static constexpr Ops OPS = {
        [](const void* r) { return static_cast<const TemplateRef<T>*>(r)->Template(); },
        [](void* r, const ObjectTemplate* t) { return static_cast<TemplateRef<T>*>(r)->Set(t); },
        ReflectedTypeName<T>(),
    };

    void* ref_;
    const Ops* ops_;
};

} // namespace Platform
