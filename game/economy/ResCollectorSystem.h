// The player's purse: picks up the collectable drops that touch the collector's pickup volume and credits
// their units at once, adds and removes units for the other systems, and answers whether a price is
// affordable. Every change updates the item's counter; a gain shows a pop-up ("NEW ITEM:" the first time
// an item is ever gained) and tells the quests. The player's records are copied into the save.
// Serves: OnSpawnedEntity, OnIncreaseCollectorItem, OnDecreaseCollectorItem, DoesCollectorHaveItem
// Raises: OnIncreaseCollectorItem (a pickup), OnCollectResDrop, OnSpawnAndUpdateResCountPanel,
// OnSpawnPopUpPanel, OnSpawnPopUpPanel_Special,
//         OnQuest_ResItemIncreased; asks GetPlayer
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/economy/ResCount.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class ResCollectorSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(ResCollectorSystem)

public:
    // The new-item pop-up's place in the overlay and its upper line.
    static constexpr Platform::Vec2 SPECIAL_POP_UP_POS{0.0f, 100.0f};
    static constexpr const char* NEW_ITEM_TEXT = "NEW ITEM:";

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void StartGame() override;

    // The save document's list of carried items from Load on; an empty list of the system's own before.
    std::vector<GameData::ResData>* saveData = &ownSaveData_;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnIncreaseCollectorItem(ResCollectorComponent& collector, const ResItem& item,
                                 std::int32_t increment);
    void OnDecreaseCollectorItem(ResCollectorComponent& collector, const ResItem& item,
                                 std::int32_t decrement);
    bool DoesCollectorHaveItem(ResCollectorComponent& collector, std::vector<ResCount>& prices);

    void LoadRecords(ResCollectorComponent& collector) const;
    void OnPickup(ResCollectorComponent& collector, Platform::Collider& other);
    // Adds increment units of item; the pop-up rises from the screen point of anchor.
    void Increase(ResCollectorComponent& collector, const ResItem& item, std::int32_t increment,
                  Platform::Vec3 anchor);
    // The main camera's screen point of a world position relative to the screen centre; the centre
    // itself without a camera or a screen.
    Platform::Vec2 PopUpPosition(Platform::Vec3 anchor) const;

    std::vector<GameData::ResData> ownSaveData_;
    // Where the pop-up of the pickup being credited rises from; none outside a pickup.
    std::optional<Platform::Vec3> pickupAnchor_;
};

} // namespace Tavrilo
