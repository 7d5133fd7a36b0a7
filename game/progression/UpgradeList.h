// UpgradeList: gathers upgrade assets for authoring; no system reads it.
#pragma once

#include <string_view>
#include <vector>

#include "game/progression/Upgrade.h"
#include "platform/reflect/Asset.h"
#include "platform/reflect/AssetRef.h"

namespace Tavrilo {

class UpgradeList final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "UpgradeList";

    std::vector<Platform::AssetRef<Upgrade>> upgrades;

    const std::vector<Platform::AssetRef<Upgrade>>& Upgrades() const { return upgrades; }

    template <class V> void Visit(V& v) { v("upgrades", upgrades); }
};

} // namespace Tavrilo
