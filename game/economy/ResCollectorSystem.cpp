/*
 * Keeps the unit counts in each collector's purse and announces gains and losses on the bus. A
 * spawned collector gets its trigger wired and its records read from saveData. A touched drop
 * raises OnIncreaseCollectorItem, which comes back to this system's own handler, so pickups and
 * gains from other systems share Increase; pickupAnchor_ carries the drop's position across that
 * round trip. Load has to run before collectors spawn, or they read the system's own list, which
 * starts empty.
 */
#include "game/economy/ResCollectorSystem.h"

#include <cctype>
#include <memory>
#include <string>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/economy/ResDropComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/presentation/PopUpParameter.h"
#include "platform/Services.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Tavrilo {

namespace {

std::string UpperCase(std::string text) {
    for (char& c : text) {
        // toupper is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

void ResCollectorSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ResCollectorSystem::OnSpawnedEntity>(this);
    gameEvent->OnIncreaseCollectorItem.Attach<&ResCollectorSystem::OnIncreaseCollectorItem>(this);
    gameEvent->OnDecreaseCollectorItem.Attach<&ResCollectorSystem::OnDecreaseCollectorItem>(this);
    gameEvent->DoesCollectorHaveItem.Publish<&ResCollectorSystem::DoesCollectorHaveItem>(this);
}

void ResCollectorSystem::Load(GameData& gameData) {
    saveData = &gameData.Save().resDatas;
}

void ResCollectorSystem::Save(GameData&) {
    const PlayerComponent* player = gameEvent->GetPlayer.Raise();
    const ResCollectorComponent* collector = player != nullptr && player->owner != nullptr
                                                 ? player->owner->GetComponent<ResCollectorComponent>()
                                                 : nullptr;
    // Leaving before the clear keeps the records already in the save when there is no player or
    // purse to copy from.
    if (collector == nullptr) {
        return;
    }
    saveData->clear();
    for (const auto& record : collector->currentItems) {
        saveData->emplace_back(record->item->ID(), record->count);
    }
}

void ResCollectorSystem::StartGame() {
    entityManager->Foreach<ResCollectorComponentGroup>([this](ResCollectorComponentGroup& group) {
        for (const auto& record : group.data1->currentItems) {
            // Spent items keep a record at count 0; they get no counter at the start.
            if (record->count > 0) {
                gameEvent->OnSpawnAndUpdateResCountPanel.Raise(*record->item, record->count);
            }
        }
    });
}

void ResCollectorSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    ResCollectorComponent* collector = entity.GetComponent<ResCollectorComponent>();
    if (collector == nullptr) {
        return;
    }
    if (ColliderTriggerProxy* proxy = collector->collider.Get()) {
        // Cleared first, so that an entity spawned a second time does not credit each pickup
        // twice.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent.Add(
            this, [this, collector](Platform::Collider& other) { OnPickup(*collector, other); });
    }
    LoadRecords(*collector);
}

void ResCollectorSystem::LoadRecords(ResCollectorComponent& collector) const {
    collector.ResetRuntimeData();
    const ResItemList* catalogue = collector.resItemList.Get();
    if (catalogue == nullptr) {
        return;
    }
    // A stored id that the catalogue does not know gets no record. Stored counts are taken as they
    // are, and no counter or pop-up is raised here; StartGame shows the counters.
    for (const GameData::ResData& stored : *saveData) {
        if (const ResItem* item = catalogue->Find(stored.ID())) {
            collector.currentItems.push_back(
                std::make_shared<ResCollectorComponent::ResRuntime>(item, stored.Count()));
        }
    }
}

void ResCollectorSystem::OnPickup(ResCollectorComponent& collector, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec)) {
        return;
    }
    ResDropComponent* drop = ec->owner->GetComponent<ResDropComponent>();
    if (drop == nullptr || !drop->canBeCollected) {
        return;
    }
    // A drop without an item credits nothing but is still announced as collected below.
    if (const ResItem* item = drop->item.Get()) {
        // A pickup is a gain like any other, announced on the bus; its pop-up rises from the drop.
        pickupAnchor_ = ec->GetSceneObject().Position();
        gameEvent->OnIncreaseCollectorItem.Raise(collector, *item, drop->itemCount);
        pickupAnchor_.reset();
    }
    // Without a collectPos the drop flies to the collector's own object. The units are already
    // credited by now, so the flight is only for show.
    Platform::SceneObject* target = collector.collectPos.Get();
    gameEvent->OnCollectResDrop.Raise(*drop, target != nullptr ? *target : *collector.owner->gameObject);
}

void ResCollectorSystem::OnIncreaseCollectorItem(ResCollectorComponent& collector, const ResItem& item,
                                                 std::int32_t increment) {
    // Only a pickup sets the anchor; other gains rise from the collector itself. The fallback is
    // evaluated even when an anchor is set, so the collector always needs an owner with a game
    // object.
    Increase(collector, item, increment, pickupAnchor_.value_or(collector.owner->gameObject->Position()));
}

void ResCollectorSystem::Increase(ResCollectorComponent& collector, const ResItem& item,
                                  std::int32_t increment, Platform::Vec3 anchor) {
    if (increment <= 0) {
        return;
    }
    ResCollectorComponent::ResRuntime* record = collector.Find(item);
    const bool isNew = record == nullptr;
    if (isNew) {
        // Records live on the heap, so this raw pointer stays valid when the vector grows. The
        // count starts at 0 because the increment is added below for old and new records alike.
        record =
            collector.currentItems.emplace_back(std::make_shared<ResCollectorComponent::ResRuntime>(&item, 0))
                .get();
    }
    record->count += increment;
    gameEvent->OnSpawnAndUpdateResCountPanel.Raise(item, record->count);
    // New means no record at all: an item spent down to 0 and gained again shows the plain "+2"
    // style of pop-up.
    if (isNew) {
        PopUpParameter_Special parameter(item.Icon(), UpperCase(item.ItemName()), SPECIAL_POP_UP_POS,
                                         NEW_ITEM_TEXT, item.ItemNameColor());
        gameEvent->OnSpawnPopUpPanel_Special.Raise(parameter);
    } else {
        PopUpParameter parameter(item.Icon(), "+" + std::to_string(increment), PopUpPosition(anchor));
        gameEvent->OnSpawnPopUpPanel.Raise(parameter);
    }
    gameEvent->OnQuest_ResItemIncreased.Raise(item, increment);
}

Platform::Vec2 ResCollectorSystem::PopUpPosition(Platform::Vec3 anchor) const {
    const Platform::Camera* camera =
        services->scenes != nullptr ? Platform::Camera::Main(*services->scenes) : nullptr;
    if (camera == nullptr || services->screen == nullptr) {
        return {};
    }
    const Platform::Vec3 point = camera->WorldToScreenPoint(anchor);
    // Moves the origin from the screen's corner to its centre: on a 1920 by 1080 screen, the point
    // (1200, 700) becomes (240, 160).
    return {point.x - static_cast<float>(services->screen->width / 2),
            point.y - static_cast<float>(services->screen->height / 2)};
}

void ResCollectorSystem::OnDecreaseCollectorItem(ResCollectorComponent& collector, const ResItem& item,
                                                 std::int32_t decrement) {
    ResCollectorComponent::ResRuntime* record = collector.Find(item);
    if (decrement <= 0 || record == nullptr) {
        return;
    }
    // The record stays even at 0, which is what stops the next gain from counting as new.
    record->count -= decrement;
    gameEvent->OnSpawnAndUpdateResCountPanel.Raise(item, record->count);
}

bool ResCollectorSystem::DoesCollectorHaveItem(ResCollectorComponent& collector,
                                               std::vector<ResCount>& prices) {
    for (const ResCount& price : prices) {
        // An entry with no item set, or whose item was never held, makes the whole price
        // unaffordable. An empty list is affordable.
        const ResCollectorComponent::ResRuntime* record = price.item ? collector.Find(*price.item) : nullptr;
        if (record == nullptr || record->count < price.count) {
            return false;
        }
    }
    return true;
}

} // namespace Tavrilo
