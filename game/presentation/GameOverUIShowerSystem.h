// Shows the game-over screen of the first game-over shower when the player dies, and runs the callback that
// came with the request (the reload) after the shower's delay.
// Serves: OnSpawnedEntity, OnShowGameOverUI
// Raises: OnDelayInvoke
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/event/GameEventTypes.h"
#include "framework/systems/AGameSystem.h"
#include "game/presentation/GameOverUIShowerComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class GameOverUIShowerSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(GameOverUIShowerSystem)

public:
    void SetupEvents() override;

    // The first shower registered; later ones are ignored.
    Platform::Handle<GameOverUIShowerComponent> component;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnShowGameOverUI(const Kelbrin::Callback& onDone);
};

} // namespace Tavrilo
