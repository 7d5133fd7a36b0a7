// UpgradeCheckerComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class UpgradeCheckerComponent final : public Kelbrin::ComponentOf<UpgradeCheckerComponent> {
    KELBRIN_COMPONENT(UpgradeCheckerComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class UpgradeCheckerComponentGroup final
    : public Kelbrin::ComponentGroup<UpgradeCheckerComponentGroup, UpgradeCheckerComponent> {
    KELBRIN_GROUP(UpgradeCheckerComponentGroup)
};

} // namespace Tavrilo
