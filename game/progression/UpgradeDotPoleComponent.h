// UpgradeDotPoleComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class UpgradeDotPoleComponent final : public Kelbrin::ComponentOf<UpgradeDotPoleComponent> {
    KELBRIN_COMPONENT(UpgradeDotPoleComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class UpgradeDotPoleComponentGroup final
    : public Kelbrin::ComponentGroup<UpgradeDotPoleComponentGroup, UpgradeDotPoleComponent> {
    KELBRIN_GROUP(UpgradeDotPoleComponentGroup)
};

} // namespace Tavrilo
