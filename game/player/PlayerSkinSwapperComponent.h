// PlayerSkinSwapperComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class PlayerSkinSwapperComponent final : public Kelbrin::ComponentOf<PlayerSkinSwapperComponent> {
    KELBRIN_COMPONENT(PlayerSkinSwapperComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class PlayerSkinSwapperComponentGroup final
    : public Kelbrin::ComponentGroup<PlayerSkinSwapperComponentGroup, PlayerSkinSwapperComponent> {
    KELBRIN_GROUP(PlayerSkinSwapperComponentGroup)
};

} // namespace Tavrilo
