// StaticDotPoleComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class StaticDotPoleComponent final : public Kelbrin::ComponentOf<StaticDotPoleComponent> {
    KELBRIN_COMPONENT(StaticDotPoleComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class StaticDotPoleComponentGroup final
    : public Kelbrin::ComponentGroup<StaticDotPoleComponentGroup, StaticDotPoleComponent> {
    KELBRIN_GROUP(StaticDotPoleComponentGroup)
};

} // namespace Tavrilo
