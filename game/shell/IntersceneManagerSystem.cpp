#include "game/shell/IntersceneManagerSystem.h"

#include <memory>

#include "framework/event/GameEvent.h"

namespace Tavrilo {

void IntersceneManagerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&IntersceneManagerSystem::OnSpawnedEntity>(this);
    gameEvent->OnSetIntersceneRuntimeIsDeadRecently
        .Attach<&IntersceneManagerSystem::OnSetIntersceneRuntimeIsDeadRecently>(this);
}

void IntersceneManagerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (component != nullptr) {
        return;
    }
    if (auto* found = entity.GetComponent<IntersceneManagerComponent>()) {
        found->ResetRuntimeData();
        component = found;
    }
}

void IntersceneManagerSystem::OnSetIntersceneRuntimeIsDeadRecently() {
    if (component != nullptr && component->runtime) {
        component->runtime->SetIsDeadRecently(true);
    }
}

void IntersceneManagerSystem::StartGame() {
    if (component == nullptr || !component->runtime || !component->runtime->IsDeadRecently()) {
        return;
    }
    gameEvent->OnDelayInvoke.Raise(std::make_shared<Kelbrin::EventInvokerSystem::DelayedEvent>(
        MESSAGE_DELAY, [this] { ShowDeadRecentlyMessage(); }));
}

void IntersceneManagerSystem::ShowDeadRecentlyMessage() {
    PopUpParameter_Special parameter = GetPopUpParameter(component->deadRecentlyMessage);
    gameEvent->OnSpawnPopUpPanel_Message.Raise(parameter);
    component->runtime->SetIsDeadRecently(false);
}

PopUpParameter_Special
IntersceneManagerSystem::GetPopUpParameter(const IntersceneManagerComponent::Message& message) {
    return PopUpParameter_Special(message.Icon(), message.text, message.pos, message.upperText,
                                  message.textColor);
}

} // namespace Tavrilo
