// The bag panel of the first bag registered: its show buttons open it with a slot per carried item (at
// least minItemPanelCount slots, the rest empty), its hide buttons close it. The slots are rebuilt at
// every show and not updated while the bag stays open.
// Serves: OnSpawnedEntity
// Raises: nothing; asks GetPlayer
#pragma once

#include <string>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/economy/BagUIComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class BagUISystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(BagUISystem)

public:
    void SetupEvents() override;
    void StartGame() override;

    // The first bag registered; later ones are ignored.
    Platform::Handle<BagUIComponent> component;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);

    // Shows the panel with its slots rebuilt, or hides it (the buttons' clicks).
    void SetShown(bool shown);

    void Rebuild(BagUIComponent& bag);
    void AddSlot(BagUIComponent& bag, const Platform::Sprite* icon, std::string text);
};

} // namespace Tavrilo
