// PlayerDataComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class PlayerDataComponent final : public Kelbrin::ComponentOf<PlayerDataComponent> {
    KELBRIN_COMPONENT(PlayerDataComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class PlayerDataComponentGroup final
    : public Kelbrin::ComponentGroup<PlayerDataComponentGroup, PlayerDataComponent> {
    KELBRIN_GROUP(PlayerDataComponentGroup)
};

} // namespace Tavrilo
