// CloseAttackComponent: the player's hand-weapon strike at what stands inside the close-attack trigger.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class CloseAttackComponent final : public Kelbrin::ComponentOf<CloseAttackComponent> {
    KELBRIN_COMPONENT(CloseAttackComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class CloseAttackComponentGroup final
    : public Kelbrin::ComponentGroup<CloseAttackComponentGroup, CloseAttackComponent> {
    KELBRIN_GROUP(CloseAttackComponentGroup)
};

} // namespace Tavrilo
