// Upgrade: the base of the upgrade assets (one asset per upgrade, its kind says what a level changes).
// Compared by identity; the id keys the save document and the analytics events.
#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/Asset.h"
#include "platform/reflect/AssetRef.h"
#include "platform/render/Sprite.h"

namespace Tavrilo {

class Upgrade : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "Upgrade";

    std::string id;
    // Shown on the upgrade card.
    Platform::AssetRef<Platform::Sprite> icon;

    const std::string& ID() const { return id; }
    const Platform::Sprite* Icon() const { return icon.Get(); }

    template <class V> void Visit(V& v) {
        v("id", id);
        v("icon", icon);
    }

protected:
    Upgrade() = default;
};

} // namespace Tavrilo
