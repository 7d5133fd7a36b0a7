// The catalogue of every resource item: the collector turns the item ids stored in the save back into
// items through it, so an item missing here loses its stored count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/economy/ResItem.h"
#include "platform/reflect/Asset.h"
#include "platform/reflect/AssetRef.h"

namespace Tavrilo {

class ResItemList final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "ResItemList";

    std::vector<Platform::AssetRef<ResItem>> resItems;

    const std::vector<Platform::AssetRef<ResItem>>& ResItems() const { return resItems; }
    // The first item whose id is exactly id, or null.
    const ResItem* Find(const std::string& itemId) const {
        for (const Platform::AssetRef<ResItem>& item : resItems) {
            if (item && item->ID() == itemId) {
                return item.Get();
            }
        }
        return nullptr;
    }

    template <class V> void Visit(V& v) { v("resItems", resItems); }
};

} // namespace Tavrilo
