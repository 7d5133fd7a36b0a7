/*
 * Opens and closes the bag panel and fills it with slots. A spawned entity supplies the bag, whose
 * buttons are then wired to SetShown; StartGame goes through the same method to begin closed.
 * Showing leads on to Rebuild, which reads the player's collector afresh and calls AddSlot for
 * each slot. The bag is kept as a handle and looked up again at every call.
 */
#include "game/economy/BagUISystem.h"

#include <algorithm>
#include <string>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/player/PlayerComponent.h"
#include "platform/Services.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void BagUISystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&BagUISystem::OnSpawnedEntity>(this);
}

void BagUISystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    BagUIComponent* bag = Kelbrin::TakeFirstSpawned(component, entity);
    // Without a newly taken bag there is nothing to wire.
    if (bag == nullptr) {
        return;
    }
    for (const Platform::Handle<Platform::Button>& button : bag->showButtons) {
        if (button) {
            // Clearing first keeps a button that is wired again from calling SetShown twice per
            // click.
            button->RemoveAllListeners();
            button->AddListener([this] { SetShown(true); });
        }
    }
    for (const Platform::Handle<Platform::Button>& button : bag->hideButtons) {
        if (button) {
            // This loop runs second, so a button authored in both lists ends up hiding the bag.
            button->RemoveAllListeners();
            button->AddListener([this] { SetShown(false); });
        }
    }
}

void BagUISystem::StartGame() {
    SetShown(false);
}

void BagUISystem::SetShown(bool shown) {
    BagUIComponent* bag = component.Get();
    if (bag == nullptr) {
        return;
    }
    if (Platform::AnimationController* animator = bag->panelAnimator.Get()) {
        animator->SetBool(BagUIComponent::Parameter_Show, shown);
    }
    if (Platform::CanvasGroup* group = bag->panelCanvasGroup.Get()) {
        // The panel's object stays active when closed, so its input is switched off here along
        // with the animation.
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
    // Hiding leaves the old slots in place, so they stay filled while the panel closes.
    if (shown) {
        Rebuild(*bag);
    }
}

void BagUISystem::Rebuild(BagUIComponent& bag) {
    Platform::LayoutRect* parent = bag.itemsParent.Get();
    if (parent == nullptr) {
        return;
    }
    Platform::SceneObject& slots = parent->GetSceneObject();
    for (int i = 0; i < slots.ChildCount(); ++i) {
        services->scenes->Destroy(*slots.Child(i));
    }
    const PlayerComponent* player = gameEvent->GetPlayer.Raise();
    // Without a player or collector the bag still opens, with empty slots alone.
    const ResCollectorComponent* collector = player != nullptr && player->owner != nullptr
                                                 ? player->owner->GetComponent<ResCollectorComponent>()
                                                 : nullptr;
    int filled = 0;
    if (collector != nullptr) {
        for (const auto& record : collector->currentItems) {
            const bool excluded =
                std::find(bag.excludedItems.begin(), bag.excludedItems.end(),
                          Platform::AssetRef<ResItem>(record->item)) != bag.excludedItems.end();
            if (excluded || record->count <= 0) {
                continue;
            }
            AddSlot(bag, record->item->Icon(), std::to_string(record->count));
            ++filled;
        }
    }
    // Continues from the filled count: with a minimum of 12, 5 items get 7 empty slots, and 15
    // items get none.
    for (; filled < bag.minItemPanelCount; ++filled) {
        AddSlot(bag, bag.noneSprite.Get(), "");
    }
}

// Needs a live itemsParent, which Rebuild has checked before calling.
void BagUISystem::AddSlot(BagUIComponent& bag, const Platform::Sprite* icon, std::string text) {
    BagItemPanel* slot =
        bag.itemPanelPrefab.Instantiate(*services->scenes, &bag.itemsParent->GetSceneObject());
    if (slot == nullptr) {
        return;
    }
    if (Platform::Image* image = slot->IconImage()) {
        image->SetSprite(icon);
    }
    if (Platform::TextLabel* count = slot->CountText()) {
        count->SetText(std::move(text));
    }
}

} // namespace Tavrilo
