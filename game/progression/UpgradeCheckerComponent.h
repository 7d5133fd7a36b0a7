// UpgradeCheckerComponent: a trigger that fires when the upgrades of the entity entering it meet minimum
// levels. Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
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
