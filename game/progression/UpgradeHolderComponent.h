// UpgradeHolderComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class UpgradeHolderComponent final : public Kelbrin::ComponentOf<UpgradeHolderComponent> {
    KELBRIN_COMPONENT(UpgradeHolderComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class UpgradeHolderComponentGroup final
    : public Kelbrin::ComponentGroup<UpgradeHolderComponentGroup, UpgradeHolderComponent> {
    KELBRIN_GROUP(UpgradeHolderComponentGroup)
};

} // namespace Tavrilo
