// UpgradeDotPoleShowerComponent: a world trigger that opens an upgrade card while the player stands in it.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class UpgradeDotPoleShowerComponent final : public Kelbrin::ComponentOf<UpgradeDotPoleShowerComponent> {
    KELBRIN_COMPONENT(UpgradeDotPoleShowerComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class UpgradeDotPoleShowerComponentGroup final
    : public Kelbrin::ComponentGroup<UpgradeDotPoleShowerComponentGroup, UpgradeDotPoleShowerComponent> {
    KELBRIN_GROUP(UpgradeDotPoleShowerComponentGroup)
};

} // namespace Tavrilo
