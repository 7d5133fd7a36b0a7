// PFXApplierComponent: a particle-effect applier that, while active, attaches its effect (such as fire) to
// the effect targets its trigger touches. Authored in content and reset when its entity is registered; the
// group below is the one its system iterates.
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
