// HealthBarComponent: one pooled health bar over a damaged entity, with its fill, the delayed fill trailing
// it and the K.O. sign. Authored in content and reset when its entity is registered; the group below is the
// one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class HealthBarComponent final : public Kelbrin::ComponentOf<HealthBarComponent> {
    KELBRIN_COMPONENT(HealthBarComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class HealthBarComponentGroup final
    : public Kelbrin::ComponentGroup<HealthBarComponentGroup, HealthBarComponent> {
    KELBRIN_GROUP(HealthBarComponentGroup)
};

} // namespace Tavrilo
