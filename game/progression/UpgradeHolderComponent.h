// UpgradeHolderComponent: the upgrades the player can raise and the level of each. Authored in content and
// reset when its entity is registered; the group below is the one its system iterates.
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
