// GameOverUIShowerComponent: the game-over screen switched on when the player dies, and the delay before the
// game reloads. Authored in content and reset when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class GameOverUIShowerComponent final : public Kelbrin::ComponentOf<GameOverUIShowerComponent> {
    KELBRIN_COMPONENT(GameOverUIShowerComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
