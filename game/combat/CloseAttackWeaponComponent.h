// CloseAttackWeaponComponent: a hand weapon model: its attack power and the point where its hits show.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class CloseAttackWeaponComponent final : public Kelbrin::ComponentOf<CloseAttackWeaponComponent> {
    KELBRIN_COMPONENT(CloseAttackWeaponComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class CloseAttackWeaponComponentGroup final
    : public Kelbrin::ComponentGroup<CloseAttackWeaponComponentGroup, CloseAttackWeaponComponent> {
    KELBRIN_GROUP(CloseAttackWeaponComponentGroup)
};

} // namespace Tavrilo
