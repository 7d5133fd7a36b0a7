// GameOverUIShowerComponent: the game-over screen switched on when the player dies, and the delay before the
// game reloads. Authored in content and reset when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class GameOverUIShowerComponent final : public Kelbrin::ComponentOf<GameOverUIShowerComponent> {
    KELBRIN_COMPONENT(GameOverUIShowerComponent)

public:
    // Properties
    // The game-over screen, authored switched off.
    Platform::Handle<Platform::SceneObject> gameOverUI;
    // Seconds from the screen to the reload.
    float delayReloadDuration = 0.5f;

    template <class V> void Visit(V& v) {
        v("gameOverUI", gameOverUI);
        v("delayReloadDuration", delayReloadDuration);
    }

    // There are no run-time fields.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
