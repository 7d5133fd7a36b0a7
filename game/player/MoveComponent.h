// MoveComponent: its data, authored in content and reset when its entity is registered, and the group its
// system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class MoveComponent final : public Kelbrin::ComponentOf<MoveComponent> {
    KELBRIN_COMPONENT(MoveComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class MoveComponentGroup final : public Kelbrin::ComponentGroup<MoveComponentGroup, MoveComponent> {
    KELBRIN_GROUP(MoveComponentGroup)
};

} // namespace Tavrilo
