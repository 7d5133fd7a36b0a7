// CloseAttackWeaponSwapperComponent: its data, authored in content and reset when its entity is registered,
// and the group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class CloseAttackWeaponSwapperComponent final
    : public Kelbrin::ComponentOf<CloseAttackWeaponSwapperComponent> {
    KELBRIN_COMPONENT(CloseAttackWeaponSwapperComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class CloseAttackWeaponSwapperComponentGroup final
    : public Kelbrin::ComponentGroup<CloseAttackWeaponSwapperComponentGroup,
                                     CloseAttackWeaponSwapperComponent> {
    KELBRIN_GROUP(CloseAttackWeaponSwapperComponentGroup)
};

} // namespace Tavrilo
