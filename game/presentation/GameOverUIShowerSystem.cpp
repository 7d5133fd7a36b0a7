/*
 * Switches the game-over screen on at once and hands the follow-up callback to a delayed event, so
 * this system needs no update of its own.
 */
#include "game/presentation/GameOverUIShowerSystem.h"

#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

void GameOverUIShowerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&GameOverUIShowerSystem::OnSpawnedEntity>(this);
    gameEvent->OnShowGameOverUI.Attach<&GameOverUIShowerSystem::OnShowGameOverUI>(this);
}

void GameOverUIShowerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::TakeFirstSpawned(component, entity);
}

// Without a shower onDone is not scheduled at all; with a shower but no screen object it still
// runs after the delay.
void GameOverUIShowerSystem::OnShowGameOverUI(const Kelbrin::Callback& onDone) {
    const GameOverUIShowerComponent* shower = component.Get();
    if (shower == nullptr) {
        return;
    }
    if (Platform::SceneObject* screen = shower->gameOverUI.Get()) {
        screen->SetActive(true);
    }
    // onDone is captured by copy because the handler has returned by the time the delay ends.
    gameEvent->OnDelayInvoke.Raise(
        std::make_shared<Kelbrin::EventInvokerSystem::DelayedEvent>(shower->delayReloadDuration, [onDone] {
            if (onDone) {
                onDone();
            }
        }));
}

} // namespace Tavrilo
