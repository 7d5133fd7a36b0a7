// GravityApplierComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class GravityApplierComponent final : public Kelbrin::ComponentOf<GravityApplierComponent> {
    KELBRIN_COMPONENT(GravityApplierComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class GravityApplierComponentGroup final
    : public Kelbrin::ComponentGroup<GravityApplierComponentGroup, GravityApplierComponent> {
    KELBRIN_GROUP(GravityApplierComponentGroup)
};

} // namespace Tavrilo
