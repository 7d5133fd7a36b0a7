/*
 * Carries the news of a death across a reload: one event sets a flag in the runtime asset, and the
 * next game's StartGame reads it and schedules the message.
 */
#include "game/shell/IntersceneManagerSystem.h"

#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

void IntersceneManagerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&IntersceneManagerSystem::OnSpawnedEntity>(this);
    gameEvent->OnSetIntersceneRuntimeIsDeadRecently
        .Attach<&IntersceneManagerSystem::OnSetIntersceneRuntimeIsDeadRecently>(this);
}

void IntersceneManagerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::TakeFirstSpawned(component, entity);
}

void IntersceneManagerSystem::OnSetIntersceneRuntimeIsDeadRecently() {
    if (const IntersceneManagerComponent* manager = component.Get(); manager != nullptr && manager->runtime) {
        manager->runtime->SetIsDeadRecently(true);
    }
}

void IntersceneManagerSystem::StartGame() {
    // Start-up entities are registered before StartGame, so a component of the base scene is
    // already held here.
    const IntersceneManagerComponent* manager = component.Get();
    if (manager == nullptr || !manager->runtime || !manager->runtime->IsDeadRecently()) {
        return;
    }
    gameEvent->OnDelayInvoke.Raise(std::make_shared<Kelbrin::EventInvokerSystem::DelayedEvent>(
        MESSAGE_DELAY, [this] { ShowDeadRecentlyMessage(); }));
}

void IntersceneManagerSystem::ShowDeadRecentlyMessage() {
    // Looked up again because the component may have been destroyed during the delay.
    const IntersceneManagerComponent* manager = component.Get();
    if (manager == nullptr) {
        return;
    }
    PopUpParameter_Special parameter = GetPopUpParameter(manager->deadRecentlyMessage);
    gameEvent->OnSpawnPopUpPanel_Message.Raise(parameter);
    manager->runtime->SetIsDeadRecently(false);
}

PopUpParameter_Special
IntersceneManagerSystem::GetPopUpParameter(const IntersceneManagerComponent::Message& message) {
    // The order differs from the fields of Message: body text comes before the title. Both are
    // strings, so swapping them would still compile.
    return PopUpParameter_Special(message.Icon(), message.text, message.pos, message.upperText,
                                  message.textColor);
}

} // namespace Tavrilo
