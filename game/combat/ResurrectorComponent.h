// ResurrectorComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResurrectorComponent final : public Kelbrin::ComponentOf<ResurrectorComponent> {
    KELBRIN_COMPONENT(ResurrectorComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResurrectorComponentGroup final
    : public Kelbrin::ComponentGroup<ResurrectorComponentGroup, ResurrectorComponent> {
    KELBRIN_GROUP(ResurrectorComponentGroup)
};

} // namespace Tavrilo
