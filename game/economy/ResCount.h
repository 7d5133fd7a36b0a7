// ResCount: an amount of one resource item, the entry of every price, cost and carried-amount list.
#pragma once

#include <cstdint>

#include "game/economy/ResItem.h"
#include "platform/reflect/AssetRef.h"

namespace Tavrilo {

struct ResCount {
    ResCount() = default;
    ResCount(const ResItem* item_, std::int32_t count_) : item(item_), count(count_) {}

    Platform::AssetRef<ResItem> item;
    std::int32_t count = 0;

    template <class V> void Visit(V& v) {
        v("item", item);
        v("count", count);
    }
};

} // namespace Tavrilo
