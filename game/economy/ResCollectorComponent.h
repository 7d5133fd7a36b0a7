// ResCollectorComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResCollectorComponent final : public Kelbrin::ComponentOf<ResCollectorComponent> {
    KELBRIN_COMPONENT(ResCollectorComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResCollectorComponentGroup final
    : public Kelbrin::ComponentGroup<ResCollectorComponentGroup, ResCollectorComponent> {
    KELBRIN_GROUP(ResCollectorComponentGroup)
};

} // namespace Tavrilo
