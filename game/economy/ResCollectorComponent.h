// ResCollectorComponent: the player's purse, holding how many units of each resource item the player
// carries, with the pickup volume that collects drops and the point they fly into. Authored in content and
// reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/economy/ResItem.h"
#include "game/economy/ResItemList.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class ResCollectorComponent final : public Kelbrin::ComponentOf<ResCollectorComponent> {
    KELBRIN_COMPONENT(ResCollectorComponent)

public:
    // The units of one item carried. Records are shared by reference and never removed: a spent item
    // keeps its record at count 0.
    class ResRuntime {
    public:
        ResRuntime(const ResItem* item_, std::int32_t count_) : item(item_), count(count_) {}

        const ResItem* item;
        std::int32_t count;
    };

    // Properties
    // The catalogue that turns stored item ids back into items.
    Platform::AssetRef<ResItemList> resItemList;
    // The pickup trigger volume.
    Platform::Handle<ColliderTriggerProxy> collider;
    // The point collected drops fly into.
    Platform::Handle<Platform::SceneObject> collectPos;

    // Runtime
    // One record per item ever held, in the order the items were first met or loaded.
    std::vector<std::shared_ptr<ResRuntime>> currentItems;

    // The record of item, or null.
    ResRuntime* Find(const ResItem& item) const {
        for (const std::shared_ptr<ResRuntime>& record : currentItems) {
            if (record->item == &item) {
                return record.get();
            }
        }
        return nullptr;
    }

    template <class V> void Visit(V& v) {
        v("resItemList", resItemList);
        v("collider", collider);
        v("collectPos", collectPos);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() { currentItems.clear(); }
};

class ResCollectorComponentGroup final
    : public Kelbrin::ComponentGroup<ResCollectorComponentGroup, ResCollectorComponent> {
    KELBRIN_GROUP(ResCollectorComponentGroup)
};

} // namespace Tavrilo
