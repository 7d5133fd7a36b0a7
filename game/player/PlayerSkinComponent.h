// PlayerSkinComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class PlayerSkinComponent final : public Kelbrin::ComponentOf<PlayerSkinComponent> {
    KELBRIN_COMPONENT(PlayerSkinComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class PlayerSkinComponentGroup final
    : public Kelbrin::ComponentGroup<PlayerSkinComponentGroup, PlayerSkinComponent> {
    KELBRIN_GROUP(PlayerSkinComponentGroup)
};

} // namespace Tavrilo
