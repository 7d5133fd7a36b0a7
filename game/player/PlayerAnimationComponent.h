// PlayerAnimationComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class PlayerAnimationComponent final : public Kelbrin::ComponentOf<PlayerAnimationComponent> {
    KELBRIN_COMPONENT(PlayerAnimationComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class PlayerAnimationComponentGroup final
    : public Kelbrin::ComponentGroup<PlayerAnimationComponentGroup, PlayerAnimationComponent> {
    KELBRIN_GROUP(PlayerAnimationComponentGroup)
};

} // namespace Tavrilo
