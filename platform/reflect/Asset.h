// Base of every process-wide asset (data assets, sprites, meshes, ...). An asset has one instance per
// process, outlives scene reloads and is compared by identity; fields refer to assets through AssetRef.
#pragma once

namespace Platform {

class Asset {
public:
    virtual ~Asset() = default;

protected:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
};

} // namespace Platform
