// A field's reference to an asset of type T. Assets live for the whole process, so the reference is a
// plain pointer; a copied template keeps pointing at the same asset.
#pragma once

#include <type_traits>

#include "platform/reflect/Asset.h"

namespace Platform {

template <class T> class AssetRef {
public:
    AssetRef() = default;
    AssetRef(const T* asset)
        : asset_(asset) {} // NOLINT(google-explicit-constructor): stands in for a pointer

    const T* Get() const {
        static_assert(std::is_base_of_v<Asset, T>, "AssetRef targets derive from Platform::Asset");
        return asset_;
    }
    const T* operator->() const { return asset_; }
    const T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const AssetRef&) const = default;

private:
    const T* asset_ = nullptr;
};

} // namespace Platform
