/*
 * Routes an item's new amount to the panel showing that item and makes the panel first if there is
 * none. The first entity carrying the counter column is adopted, and amounts arriving before that
 * are dropped. The panels list is the shared state: lookups search it, new panels enter at the
 * front, and the coin's panel, entered during adoption, stays at the end. The panels themselves
 * are bound and updated through bus events.
 */
#include "game/economy/ResCountUISystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "platform/Services.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void ResCountUISystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ResCountUISystem::OnSpawnedEntity>(this);
    gameEvent->OnSpawnAndUpdateResCountPanel.Attach<&ResCountUISystem::OnSpawnAndUpdateResCountPanel>(this);
    gameEvent->GetResCountFlyingIconTargetPos.Publish<&ResCountUISystem::GetResCountFlyingIconTargetPos>(
        this);
}

void ResCountUISystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (component || !entity.HasComponent<ResCountUIComponent>()) {
        return;
    }
    ResCountUIComponent& ui = *entity.GetComponent<ResCountUIComponent>();
    if (Platform::LayoutRect* parent = ui.panelParent.Get()) {
        Platform::SceneObject& list = parent->GetSceneObject();
        for (int i = 0; i < list.ChildCount(); ++i) {
            services->scenes->Destroy(*list.Child(i));
        }
    }
    // The coin's panel is set up after the column is taken, because the column's reset clears both
    // panels and coinPanel and would wipe an earlier entry.
    Kelbrin::TakeFirstSpawned(component, entity);
    SetUpCoinPanel(ui);
}

void ResCountUISystem::SetUpCoinPanel(ResCountUIComponent& ui) {
    Kelbrin::EntityComponent* holder = ui.coinPanelEC.Get();
    Kelbrin::Entity* entity = holder != nullptr ? holder->ToEntity() : nullptr;
    if (entity == nullptr || !entity->HasComponent<ResCountPanelComponent>()) {
        return;
    }
    // The spawn event has to come before the binding: a panel's reset sets its item to none, so an
    // item bound earlier would be lost. SpawnPanel keeps the same order.
    gameEvent->OnSpawnedEntity.Raise(*entity);
    ResCountPanelComponent& panel = *entity->GetComponent<ResCountPanelComponent>();
    ui.coinPanel = &panel;
    if (const ResItem* coin = ui.coinItem.Get()) {
        gameEvent->OnInitializeResCountPanel.Raise(panel, *coin);
    }
    ui.panels.emplace_back(&panel);
}

void ResCountUISystem::OnSpawnAndUpdateResCountPanel(const ResItem& item, std::int32_t count) {
    ResCountUIComponent* ui = component.Get();
    if (ui == nullptr) {
        return;
    }
    // Items are matched by address, not by content. Handles whose panel no longer exists are
    // passed over.
    const auto shown = std::find_if(ui->panels.begin(), ui->panels.end(),
                                    [&item](const auto& panel) { return panel && panel->item == &item; });
    ResCountPanelComponent* panel = shown != ui->panels.end() ? shown->Get() : SpawnPanel(*ui, item);
    if (panel != nullptr) {
        gameEvent->OnUpdateResCountPanel.Raise(*panel, count);
    }
}

ResCountPanelComponent* ResCountUISystem::SpawnPanel(ResCountUIComponent& ui, const ResItem& item) {
    Kelbrin::Entity* entity = gameEvent->OnSpawnEntityFromPool.Raise(ui.panelPrefab.Get());
    if (entity == nullptr || !entity->HasComponent<ResCountPanelComponent>()) {
        return nullptr;
    }
    Platform::LayoutRect* parent = ui.panelParent.Get();
    if (parent != nullptr) {
        entity->gameObject->SetParent(&parent->GetSceneObject(), false);
    }
    gameEvent->OnSpawnedEntity.Raise(*entity);
    ResCountPanelComponent& panel = *entity->GetComponent<ResCountPanelComponent>();
    gameEvent->OnInitializeResCountPanel.Raise(panel, item);
    // The list and the sibling order are changed together, so that the newest panel is first in
    // both. The limit is checked after the insertion and thus counts the new panel.
    ui.panels.insert(ui.panels.begin(), &panel);
    entity->gameObject->SetAsFirstSibling();
    RemoveOldestPanelOverTheLimit(ui);
    return &panel;
}

// One removal per call is enough, as each call follows a single insertion. With a limit of 3 and
// the list D, C, B, A, coin, four item panels are counted, the search from the back skips the coin
// and A is removed.
void ResCountUISystem::RemoveOldestPanelOverTheLimit(ResCountUIComponent& ui) {
    const Platform::Handle<ResCountPanelComponent> coin = ui.coinPanel;
    const auto itemPanels = std::count_if(ui.panels.begin(), ui.panels.end(),
                                          [&coin](const auto& panel) { return !(panel == coin); });
    if (itemPanels <= ui.maxPanelCount) {
        return;
    }
    const auto oldest = std::find_if(ui.panels.rbegin(), ui.panels.rend(),
                                     [&coin](const auto& panel) { return !(panel == coin); });
    ResCountPanelComponent* panel = oldest->Get();
    // The base of a reverse iterator points one past its element, so stepping on by one first
    // gives the forward iterator to the element itself. The panel pointer is read beforehand
    // because erasing invalidates the iterator.
    ui.panels.erase(std::next(oldest).base());
    if (panel != nullptr && panel->owner != nullptr) {
        panel->owner->gameObject->SetActive(false);
        gameEvent->OnRemovedEntity.Raise(*panel->owner);
    }
}

Platform::LayoutRect* ResCountUISystem::GetResCountFlyingIconTargetPos() {
    ResCountUIComponent* ui = component.Get();
    return ui != nullptr ? ui->flyingIconTargetPos.Get() : nullptr;
}

} // namespace Tavrilo
