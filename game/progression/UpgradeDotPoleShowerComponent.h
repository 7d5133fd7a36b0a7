// UpgradeDotPoleShowerComponent: its data, authored in content and reset when its entity is registered, and
// the group its system iterates. Fields arrive with the system that owns the feature.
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
