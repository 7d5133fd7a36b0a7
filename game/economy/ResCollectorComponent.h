// ResCollectorComponent: the player's purse, holding how many units of each resource item the player carries.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResCollectorComponent final : public Kelbrin::ComponentOf<ResCollectorComponent> {
    KELBRIN_COMPONENT(ResCollectorComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResCollectorComponentGroup final
    : public Kelbrin::ComponentGroup<ResCollectorComponentGroup, ResCollectorComponent> {
    KELBRIN_GROUP(ResCollectorComponentGroup)
};

} // namespace Tavrilo
