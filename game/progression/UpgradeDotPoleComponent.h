// UpgradeDotPoleComponent: one upgrade card on the screen, showing the upgrade's icon, level, stats and next
// costs, with the upgrade button. Authored in content and reset when its entity is registered; the group
// below is the one its system iterates.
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
