// CloseAttackWeaponSwapperComponent: the player's weapon slot, where the skin's weapon model sits, and the
// weapon that is current. Authored in content and reset when its entity is registered; the group below is the
// one its system iterates.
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
