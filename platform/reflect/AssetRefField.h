// An asset reference field (AssetRef<T>) seen without T; writes are type-checked like object references.
#pragma once

#include <string_view>

#include "platform/reflect/Asset.h"
#include "platform/reflect/ObjectRefField.h"

namespace Platform {

template <class T> class AssetRef;

class AssetRefField {
public:
    template <class T> explicit AssetRefField(AssetRef<T>& ref) : ref_(&ref), ops_(&OPS<T>) {}

    const Asset* Get() const { return ops_->get(ref_); }
    // Whether asset (null included) may be stored here.
    bool Accepts(const Asset* asset) const { return asset == nullptr || ops_->cast(asset) != nullptr; }
    // Refers to asset (null empties); refused, and nothing changes, when it is not of the referenced type.
    bool Set(const Asset* asset) const {
        if (!Accepts(asset)) {
            return false;
        }
        ops_->set(ref_, asset);
        return true;
    }
    std::string_view TargetTypeName() const { return ops_->typeName; }

private:
    struct Ops {
        const Asset* (*get)(const void*);
        const Asset* (*cast)(const Asset*);
        void (*set)(void*, const Asset*);
        std::string_view typeName;
    };
    template <class T>
    static constexpr Ops OPS = {
        [](const void* r) -> const Asset* { return static_cast<const AssetRef<T>*>(r)->Get(); },
        [](const Asset* a) -> const Asset* { return dynamic_cast<const T*>(a); },
        [](void* r, const Asset* a) {
            *static_cast<AssetRef<T>*>(r) = AssetRef<T>(dynamic_cast<const T*>(a));
        },
        ReflectedTypeName<T>(),
    };

    void* ref_;
    const Ops* ops_;
};

} // namespace Platform
