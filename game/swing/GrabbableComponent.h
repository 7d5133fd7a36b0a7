// GrabbableComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class GrabbableComponent final : public Kelbrin::ComponentOf<GrabbableComponent> {
    KELBRIN_COMPONENT(GrabbableComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class GrabbableComponentGroup final
    : public Kelbrin::ComponentGroup<GrabbableComponentGroup, GrabbableComponent> {
    KELBRIN_GROUP(GrabbableComponentGroup)
};

} // namespace Tavrilo
