// A resource item (coin, wood, stone, ...): one kind of unit the player carries, pays and is rewarded with.
// Compared by identity; its id keys every save record of the economy.
#pragma once

#include <string>
#include <string_view>

#include "framework/ecs/EntityComponent.h"
#include "platform/math/Color.h"
#include "platform/reflect/Asset.h"
#include "platform/reflect/AssetRef.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class ResItem final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "ResItem";

    std::string id;
    // The name the new-item pop-up shows, upper-cased.
    std::string itemName;
    Platform::Color itemNameColor = Platform::Color::White();
    // The item's picture in counters, the bag, pop-ups and flying icons.
    Platform::AssetRef<Platform::Sprite> icon;
    // The small model that flies into a sink for every unit paid.
    Platform::TemplateRef<Kelbrin::EntityComponent> transactionModel;

    const std::string& ID() const { return id; }
    const std::string& ItemName() const { return itemName; }
    Platform::Color ItemNameColor() const { return itemNameColor; }
    const Platform::Sprite* Icon() const { return icon.Get(); }
    const Platform::TemplateRef<Kelbrin::EntityComponent>& TransactionModel() const {
        return transactionModel;
    }

    template <class V> void Visit(V& v) {
        v("id", id);
        v("itemName", itemName);
        v("itemNameColor", itemNameColor);
        v("icon", icon);
        v("transactionModel", transactionModel);
    }
};

} // namespace Tavrilo
