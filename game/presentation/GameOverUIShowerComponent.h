// GameOverUIShowerComponent: its data, authored in content and reset when its entity is registered.
// Fields arrive with the system that owns the feature.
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
