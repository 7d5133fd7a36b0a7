/*
 * Turns pop-up requests from the bus into panels on the adopted overlay. Each request picks a
 * template, SpawnPanel takes a pooled copy, parents and registers it, and an initialise event then
 * passes the parameter on to be displayed. Without an overlay a request is dropped, not queued.
 */
#include "game/presentation/PopUpUISystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/presentation/PopUpPanelComponent.h"
#include "game/presentation/PopUpPanelComponent_Special.h"
#include "platform/Services.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void PopUpUISystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PopUpUISystem::OnSpawnedEntity>(this);
    gameEvent->OnSpawnPopUpPanel.Attach<&PopUpUISystem::OnSpawnPopUpPanel>(this);
    gameEvent->OnSpawnPopUpPanel_Special.Attach<&PopUpUISystem::OnSpawnPopUpPanel_Special>(this);
    gameEvent->OnSpawnPopUpPanel_Message.Attach<&PopUpUISystem::OnSpawnPopUpPanel_Message>(this);
}

void PopUpUISystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    // Only the overlay that has just been adopted goes further; any other entity leaves the system
    // unchanged.
    if (Kelbrin::TakeFirstSpawned(component, entity) == nullptr) {
        return;
    }
    Platform::SceneObject& overlay = *entity.gameObject;
    for (int i = 0; i < overlay.ChildCount(); ++i) {
        services->scenes->Destroy(*overlay.Child(i));
    }
}

void PopUpUISystem::OnSpawnPopUpPanel(PopUpParameter& parameter) {
    const PopUpUIComponent* ui = component.Get();
    Kelbrin::Entity* entity = ui != nullptr ? SpawnPanel(ui->panelPrefab) : nullptr;
    // The parameter is delivered only if the copy carries the expected component, since the
    // initialise event takes a reference and cannot express a missing panel.
    if (entity != nullptr && entity->HasComponent<PopUpPanelComponent>()) {
        gameEvent->OnInitializePopUpPanel.Raise(*entity->GetComponent<PopUpPanelComponent>(), parameter);
    }
}

void PopUpUISystem::OnSpawnPopUpPanel_Special(PopUpParameter_Special& parameter) {
    if (const PopUpUIComponent* ui = component.Get()) {
        SpawnSpecialPanel(ui->panelPrefab_Special, parameter);
    }
}

// Differs from the new-item request in its template alone; both need a PopUpPanelComponent_Special
// on the panel.
void PopUpUISystem::OnSpawnPopUpPanel_Message(PopUpParameter_Special& parameter) {
    if (const PopUpUIComponent* ui = component.Get()) {
        SpawnSpecialPanel(ui->panelPrefab_Message, parameter);
    }
}

void PopUpUISystem::SpawnSpecialPanel(const Platform::TemplateRef<Kelbrin::EntityComponent>& prefab,
                                      PopUpParameter_Special& parameter) {
    Kelbrin::Entity* entity = SpawnPanel(prefab);
    if (entity != nullptr && entity->HasComponent<PopUpPanelComponent_Special>()) {
        gameEvent->OnInitializePopUpPanel_Special.Raise(*entity->GetComponent<PopUpPanelComponent_Special>(),
                                                        parameter);
    }
}

Kelbrin::Entity* PopUpUISystem::SpawnPanel(const Platform::TemplateRef<Kelbrin::EntityComponent>& prefab) {
    const PopUpUIComponent* ui = component.Get();
    // An unset template is caught here, before the pool is asked for a copy.
    if (ui == nullptr || !prefab) {
        return nullptr;
    }
    Kelbrin::Entity* entity = gameEvent->OnSpawnEntityFromPool.Raise(prefab.Get());
    if (entity == nullptr) {
        return nullptr;
    }
    // Parenting comes before the announcement, so handlers of OnSpawnedEntity find the panel on
    // its overlay, and the local position set during initialisation is relative to that overlay.
    entity->gameObject->SetParent(ui->owner->gameObject, false);
    // Must precede the initialise event raised by the callers: PopUpPanelSystem resets a plain
    // panel on registration, which would clear isShow and leave a panel that was already
    // initialised without animation.
    gameEvent->OnSpawnedEntity.Raise(*entity);
    return entity;
}

} // namespace Tavrilo
