// PFXTargetComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class PFXTargetComponent final : public Kelbrin::ComponentOf<PFXTargetComponent> {
    KELBRIN_COMPONENT(PFXTargetComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class PFXTargetComponentGroup final
    : public Kelbrin::ComponentGroup<PFXTargetComponentGroup, PFXTargetComponent> {
    KELBRIN_GROUP(PFXTargetComponentGroup)
};

} // namespace Tavrilo
