// PFXApplierComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class PFXApplierComponent final : public Kelbrin::ComponentOf<PFXApplierComponent> {
    KELBRIN_COMPONENT(PFXApplierComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class PFXApplierComponentGroup final
    : public Kelbrin::ComponentGroup<PFXApplierComponentGroup, PFXApplierComponent> {
    KELBRIN_GROUP(PFXApplierComponentGroup)
};

} // namespace Tavrilo
