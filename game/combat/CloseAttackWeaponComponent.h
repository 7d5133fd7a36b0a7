// CloseAttackWeaponComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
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
