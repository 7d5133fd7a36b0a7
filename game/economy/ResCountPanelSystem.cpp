/*
 * Reacts to bus events to bind counter panels to items and to show amounts, and plays each panel's
 * pulse frame by frame. An update event writes the text and stores a new pulse in the panel;
 * OnUpdate then advances whatever pulse it finds there. The pulse removes itself from the panel
 * when it ends, so an idle panel costs only a null test.
 */
#include "game/economy/ResCountPanelSystem.h"

#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/economy/ResCountPanelAnimationState.h"
#include "util/NumberDisplayUtility.h"

namespace Tavrilo {

void ResCountPanelSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ResCountPanelSystem::OnSpawnedEntity>(this);
    gameEvent->OnInitializeResCountPanel.Attach<&ResCountPanelSystem::OnInitializeResCountPanel>(this);
    gameEvent->OnUpdateResCountPanel.Attach<&ResCountPanelSystem::OnUpdateResCountPanel>(this);
}

void ResCountPanelSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<ResCountPanelComponent>(entity);
}

void ResCountPanelSystem::OnInitializeResCountPanel(ResCountPanelComponent& panel, const ResItem& item) {
    // The item's address is kept and later serves to find the panel for an item, so the item must
    // outlive the binding.
    panel.item = &item;
    if (Platform::Image* icon = panel.iconImage.Get()) {
        icon->SetSprite(item.Icon());
    }
}

void ResCountPanelSystem::OnUpdateResCountPanel(ResCountPanelComponent& panel, std::int32_t count) {
    if (Platform::TextLabel* text = panel.countText.Get()) {
        text->SetText(Morvalt::GenericUti::NumberDisplayUtility::Shorten(count, true));
    }
    // A new pulse replaces a running one and starts from time zero. The replaced pulse is dropped
    // without its OnDone being called.
    auto beat = std::make_shared<AnimationState_Beat>(panel, panel.beatCurve);
    beat->OnDone = [&panel] { panel.currentAnimationState = nullptr; };
    panel.currentAnimationState = std::move(beat);
}

void ResCountPanelSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResCountPanelComponentGroup>([deltaTime](ResCountPanelComponentGroup& group) {
        // Held here: the pulse clears itself from the panel when it ends.
        const std::shared_ptr<ResCountPanelAnimationState> state = group.data1->currentAnimationState;
        if (state != nullptr) {
            state->OnUpdate(deltaTime);
        }
    });
}

} // namespace Tavrilo
