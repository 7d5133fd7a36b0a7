// UpgradeDotPoleSpawnerComponent: where upgrade cards are placed on the screen, and the template they are
// made from. Authored in content and reset when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class UpgradeDotPoleSpawnerComponent final : public Kelbrin::ComponentOf<UpgradeDotPoleSpawnerComponent> {
    KELBRIN_COMPONENT(UpgradeDotPoleSpawnerComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
