// PlayerTutorialComponent: its data, authored in content and reset when its entity is registered.
// Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class PlayerTutorialComponent final : public Kelbrin::ComponentOf<PlayerTutorialComponent> {
    KELBRIN_COMPONENT(PlayerTutorialComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
